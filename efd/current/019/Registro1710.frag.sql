with grupo as (
  select g.codigo_empresa
--#include JuncaoDoGrupo
   where e.codigo_empresa = :CODIGO_EMPRESA
),
--#include MesmoCnpj1710
documentos as (
  select distinct v.id_nota_fiscal, v.codigo_empresa, v.serie, cast(v.documento as numeric) numero,
         v.id_param_nfe_contingencia
    from pg_temp.efd_nota_entrada v
--#include EmpresasDasEntradas1710
     and v.registro_efd = 'C100'
     and v.forma_emissao in (2, 5)
     and v.situacao_nfe in ('C', 'G')
     and greatest(v.data_saida_entrada, v.data_emissao) between :DATA_INICIAL and :DATA_FINAL
  union
  select distinct v.id_nota_fiscal, v.codigo_empresa, v.serie, cast(v.documento as numeric),
         v.id_param_nfe_contingencia
    from pg_temp.efd_nota_saida v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.registro_efd = 'C100'
     and v.forma_emissao in (2, 5)
     and v.situacao_nfe in ('C', 'G')
     and v.data_emissao between :DATA_INICIAL and :DATA_FINAL
),
pares as (
  select d.numero ini,
         tresk_nfe.sequencia_contingencia(cast(:DATA_INICIAL as date), cast(:DATA_FINAL as date), d.numero,
                                          d.codigo_empresa, cast(d.serie as varchar), d.id_param_nfe_contingencia) fim
    from documentos d
  union
  select u.numero_inicial, u.numero_final
    from tresk_mat.inutilizacao_nfe u
   where u.codigo_empresa in (select codigo_empresa from grupo)
     and cast(u.data_criacao as date) between :DATA_INICIAL and :DATA_FINAL
  union
  select u.numero_inicial, u.numero_final
    from tresk_fis.cte_inutilizacao u
   where u.codigo_empresa in (select codigo_empresa from grupo)
     and cast(u.data_criacao as date) between :DATA_INICIAL and :DATA_FINAL
)
select '1710' reg,
--#include Faixas1710
