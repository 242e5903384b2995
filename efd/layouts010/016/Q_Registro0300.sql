-- Layout 016: the companies of the same CNPJ as the chosen one.
-- The assets of the period's CIAP instalments that are not written off or were written off
-- in the period, and the principal assets of such assets, even without an instalment of their own.
select /*PRG# 8819*/ '0300' reg,
       substr(b.codigo_bem, 1, 15) cod_ind_bem,
       case when exists (select 1 from tresk_fis.bem_agregado a where a.id_agregado = b.id_bem) then 2 else 1 end ident_merc,
       substr(b.descricao, 1, 60) descr_item,
       (select substr(pr.codigo_bem, 1, 15)
          from tresk_fis.bem_agregado a
          join tresk_fis.bem pr on pr.id_bem = a.id_bem
         where a.id_agregado = b.id_bem) cod_prnc,
       cc.classificacao cod_cta,
       48 nr_parc,
       b.id_bem
  from tresk_fis.bem b
  join tresk_fis.categoria ca on ca.id_categoria = b.id_categoria
  left join tresk_fis.conta_contabil cc on cc.codigo_conta_contabil = ca.codigo_conta_aquisicao
 where b.codigo_empresa in (select tresk_fis.empresas_mesmo_cnpj(:codigo_empresa))
   and (b.data_baixa is null or b.data_baixa between :DATA_INICIAL and :DATA_FINAL)
   and (exists (select 1
                  from tresk_fis.conta_corrente_ciap c
                 where c.id_bem = b.id_bem
                   and c.data_referencia between :DATA_INICIAL and :DATA_FINAL)
        or exists (select 1
                     from tresk_fis.bem_agregado a
                     join tresk_fis.bem g on g.id_bem = a.id_agregado
                    where a.id_bem = b.id_bem
                      and g.codigo_empresa in (select tresk_fis.empresas_mesmo_cnpj(:codigo_empresa))
                      and (g.data_baixa is null or g.data_baixa between :DATA_INICIAL and :DATA_FINAL)
                      and exists (select 1
                                    from tresk_fis.conta_corrente_ciap c
                                   where c.id_bem = g.id_bem
                                     and c.data_referencia between :DATA_INICIAL and :DATA_FINAL)))
 order by b.codigo_bem, b.id_bem
