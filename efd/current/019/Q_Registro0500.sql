-- The accounts the file names: the acquisition accounts of the categories of the CIAP assets of
-- the period (by classification, as record 0300 names them), the accounts of the period's
-- documents (C170, D100 and D500 name them by classification) and the inventory account (H010
-- names it by the account number the window shows, "246" without one). One line per code.
with grupo as (
--#include EmpresasDoGrupo
),
contas as (
  select cc.codigo_conta_contabil, cc.classificacao cod_cta
    from tresk_fis.conta_contabil cc
   where cc.codigo_conta_contabil in (
           select ca.codigo_conta_aquisicao
             from tresk_fis.bem b
             join tresk_fis.categoria ca on ca.id_categoria = b.id_categoria
            where b.codigo_empresa in (select codigo_empresa from grupo)
              and exists (select 1
                            from tresk_fis.conta_corrente_ciap c
                           where c.id_bem = b.id_bem
                             and c.data_referencia between :data_inicial and :data_final))
  union
  -- the group's account of each classification a document of the period names (the period's
  -- picture holds every document these conditions take); items without an account name none,
  -- so only the others are collected
  select max(cc.codigo_conta_contabil), cc.classificacao
    from tresk_fis.conta_contabil cc
   where cc.codigo_empresa in (select codigo_empresa from grupo)
     and cc.classificacao in (
           select v.cod_cta_item
             from pg_temp.efd_nota_entrada v
            where v.cod_cta_item is not null
              and v.codigo_empresa = any (array(select codigo_empresa from grupo))
              and greatest(v.data_saida_entrada, v.data_emissao) between :data_inicial and :data_final
              and v.cod_sit not in ('02', '03', '04', '05')
           union
           select v.cod_cta_item
             from pg_temp.efd_nota_saida v
            where v.cod_cta_item is not null
              and v.codigo_empresa = any (array(select codigo_empresa from grupo))
              and v.data_emissao between :data_inicial and :data_final
              and v.cod_sit not in ('02', '03', '04', '05')
              -- the copy is scanned only when one of the period's exit groups has an account
              and exists (select 1 from pg_temp.efd_itens_saidas s where s.com_conta))
   group by cc.classificacao
  union
  select cc.codigo_conta_contabil, nullif(trim(cc.conta), '')
    from tresk_fis.conta_contabil cc
   where cc.codigo_conta_contabil = cast(:conta_inventario as numeric)
  union
  -- the group's account of the number H010 carries ("246" without a chosen one), if the chart has one
  select max(cc.codigo_conta_contabil), trim(cc.conta)
    from tresk_fis.conta_contabil cc
   where cc.codigo_empresa in (select codigo_empresa from grupo)
     and trim(cc.conta) = cast(:numero_conta_inventario as text)
   group by trim(cc.conta)
)
select distinct on (c.cod_cta collate "C")
       '0500' reg,
       -- an account without a creation date takes the period end, as record 0600 does: never the
       -- day of the run, so the same period gives the same file on any day
       to_char(coalesce(cc.data_criacao, cast(:data_final as date)), 'ddmmyyyy') dt_alt,
       coalesce(cc.grupo_contas, ' ') cd_nat_cc,
       case when pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0 then 'A' else 'S' end ind_cta,
       pkg_conta_contabil.nivel(cc.classificacao) nivel,
       c.cod_cta,
       coalesce(substr(tresk.retira_espacos(tresk.sem_acento(cc.descricao)), 1, 60), ' ') nome_cta
  from contas c
  join tresk_fis.conta_contabil cc on cc.codigo_conta_contabil = c.codigo_conta_contabil
 where c.cod_cta is not null
 order by c.cod_cta collate "C", c.codigo_conta_contabil
