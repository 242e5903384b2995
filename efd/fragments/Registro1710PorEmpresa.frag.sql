-- Cancelled or denied contingency documents of the company and voided ranges of the period.
with documentos as (
  select v.serie, cast(v.documento as numeric) numero, v.codigo_empresa, v.id_param_nfe_contingencia
    from tresk_fis.v_nota_entrada_icms v
--#include EmpresasDasNotas1700
     and v.registro_efd = 'C100'
     and v.forma_emissao in (2, 5)
     and v.situacao_nfe in ('C', 'G')
     and greatest(v.data_saida_entrada, v.data_emissao) between :data_inicial and :data_final
  union all
  select v.serie, cast(v.documento as numeric), v.codigo_empresa, v.id_param_nfe_contingencia
    from tresk_fis.v_nota_saida_icms v
--#include EmpresasDasNotas1700
     and v.registro_efd = 'C100'
     and v.forma_emissao in (2, 5)
     and v.situacao_nfe in ('C', 'G')
     and v.data_emissao between :data_inicial and :data_final
),
pares as (
  select d.numero ini,
         tresk_nfe.sequencia_contingencia(cast(:data_inicial as date), cast(:data_final as date), d.numero,
                                          d.codigo_empresa, cast(d.serie as varchar), d.id_param_nfe_contingencia) fim
    from documentos d
  union all
  select u.numero_inicial, u.numero_final
    from tresk_mat.inutilizacao_nfe u
--#include EmpresasDasInutilizacoes1710
     and cast(u.data_criacao as date) between :data_inicial and :data_final
  union all
  select u.numero_inicial, u.numero_final
--#include InutilizacoesCte1710
--#include EmpresasDasInutilizacoes1710
     and cast(u.data_criacao as date) between :data_inicial and :data_final
)
select /*PRG# 8819*/ '1710' reg,
--#include Faixas1710
