-- The companies' goods with a CIAP instalment in the period.
select /*PRG# 8819*/ '0300' reg,
       substr(b.codigo_bem, 1, 15) cod_ind_bem,
       case when exists (select 1 from tresk_fis.bem_agregado a where a.id_agregado = b.id_bem) then '2' else '1' end ident_merc,
       substr(b.descricao, 1, 60) descr_item,
       (select substr(pr.codigo_bem, 1, 15)
          from tresk_fis.bem_agregado a
          join tresk_fis.bem pr on pr.id_bem = a.id_bem
         where a.id_agregado = b.id_bem
         order by pr.codigo_bem
         limit 1) cod_prnc,
       cc.classificacao cod_cta,
       '48' nr_parc,
       b.id_bem
  from tresk_fis.bem b
  left join tresk_fis.categoria ca on ca.id_categoria = b.id_categoria
  left join tresk_fis.conta_contabil cc on cc.codigo_conta_contabil = ca.codigo_conta_aquisicao
 where b.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
   and exists (select 1 from tresk_fis.conta_corrente_ciap c
                where c.id_bem = b.id_bem and c.data_referencia between :DATA_INICIAL and :DATA_FINAL)
 order by b.codigo_bem, b.id_bem
