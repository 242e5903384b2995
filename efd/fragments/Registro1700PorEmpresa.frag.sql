-- Contingency documents of C100 of the company, with the range end the range function gives.
with documentos as (
  select v.forma_emissao, v.serie, cast(v.documento as numeric) numero, v.codigo_empresa,
         v.id_param_nfe_contingencia
    from tresk_fis.v_nota_entrada_icms v
--#include EmpresasDasNotas1700
     and v.registro_efd = 'C100'
     and v.forma_emissao in (2, 5)
     and greatest(v.data_saida_entrada, v.data_emissao) between :data_inicial and :data_final
  union all
  select v.forma_emissao, v.serie, cast(v.documento as numeric), v.codigo_empresa, v.id_param_nfe_contingencia
    from tresk_fis.v_nota_saida_icms v
--#include EmpresasDasNotas1700
     and v.registro_efd = 'C100'
     and v.forma_emissao in (2, 5)
     and v.data_emissao between :data_inicial and :data_final
),
faixas as (
  select case d.forma_emissao when 2 then '02' else '01' end cod_disp,
         d.serie,
         d.numero,
         tresk_nfe.sequencia_contingencia(cast(:data_inicial as date), cast(:data_final as date), d.numero,
                                          d.codigo_empresa, cast(d.serie as varchar), d.id_param_nfe_contingencia) num_doc_fim,
         -- an authorisation of blanks is none
         coalesce(nullif(btrim(cast(p.numero_autorizacao as text)), ''), '0') num_aut
    from documentos d
    left join tresk_ven.parametros_nfe_contingencia p on p.id_param_nfe_contingencia = d.id_param_nfe_contingencia
)
select /*PRG# 8819*/ '1700' reg,
--#include Faixas1700
