-- Record 0500 of layouts 005 to 013 and 016: the accounts the file names. The acquisition
-- accounts of the categories of the period's CIAP assets (any write-off) and those the layout's
-- documents name, by classification; the inventory account by the account number H010 names
-- (without a chosen account the chart's account of the number H010 carries, "246", if any).
select /*PRG# 8819*/ '0500' reg,
       -- an account without a creation date takes the period end, as record 0600 does: never the
       -- day of the run, so the same period gives the same file on any day
       to_char(coalesce(cc.data_criacao, cast(:data_final as date)), 'ddmmyyyy') dt_alt,
       cc.grupo_contas cd_nat_cc,
       case when pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0 then 'A' else 'S' end ind_cta,
       pkg_conta_contabil.nivel(cc.classificacao) nivel,
       cc.cod_cta,
       substr(tresk.retira_espacos(substr(tresk.sem_acento(cc.descricao), 1, 60)), 1, 60) nome_cta
  from (select cc.*, cc.classificacao cod_cta
          from tresk_fis.conta_contabil cc
         where cc.codigo_conta_contabil in (
                 select ca.codigo_conta_aquisicao
                   from tresk_fis.bem b
                   join tresk_fis.categoria ca on ca.id_categoria = b.id_categoria
                  where b.codigo_empresa
--#include EmpresasDoArquivo
                    and exists (select 1
                                  from tresk_fis.conta_corrente_ciap c
                                 where c.id_bem = b.id_bem
                                   and c.data_referencia between :data_inicial and :data_final))
--#include ContasDosDocumentos0500
        union all
        select cc.*, nullif(trim(cc.conta), '')
          from tresk_fis.conta_contabil cc
         where cc.codigo_conta_contabil = cast(:conta_inventario as numeric)
        union all
        select cc.*, nullif(trim(cc.conta), '')
          from tresk_fis.conta_contabil cc
         -- the number H010 carries when it is not the chosen account's (007 writes "246" anyway)
         where cast(:numero_conta_inventario as text) is distinct from (
                 select trim(y.conta) from tresk_fis.conta_contabil y
                  where y.codigo_conta_contabil = cast(:conta_inventario as numeric))
           and cc.codigo_conta_contabil = (
                 select max(x.codigo_conta_contabil)
                   from tresk_fis.conta_contabil x
                  where trim(x.conta) = cast(:numero_conta_inventario as text)
                    and x.codigo_empresa
--#include EmpresasDoArquivo
                 )) cc
 where cc.cod_cta is not null
 order by cc.cod_cta
