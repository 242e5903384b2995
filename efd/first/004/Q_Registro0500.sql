-- The acquisition and depreciation accounts of the categories of the period's CIAP goods.
select /*PRG# 8819*/ '0500' reg,
       -- obligatory: an account without a creation date takes the period end, as record 0600 does
       to_char(coalesce(cc.data_criacao, cast(:data_final as date)), 'DDMMYYYY') dt_alt,
       cc.grupo_contas cd_nat_cc,
       case when pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0 then 'A' else 'S' end ind_cta,
       pkg_conta_contabil.nivel(cc.classificacao) nivel,
       cc.classificacao cod_cta,
       tresk.retira_espacos(substr(tresk.sem_acento(cc.descricao), 1, 60)) nome_cta
  from tresk_fis.conta_contabil cc
 where cc.codigo_conta_contabil in (
         select x.conta
           from tresk_fis.bem b
           join tresk_fis.categoria ca on ca.id_categoria = b.id_categoria
          cross join lateral (values (ca.codigo_conta_aquisicao), (ca.conta_debito_depreciacao)) x(conta)
          where b.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
            and exists (select 1 from tresk_fis.conta_corrente_ciap c
                         where c.id_bem = b.id_bem and c.data_referencia between :data_inicial and :data_final))
 group by cc.data_criacao, cc.grupo_contas, cc.codigo_conta_contabil, cc.classificacao, cc.descricao
 order by cod_cta
