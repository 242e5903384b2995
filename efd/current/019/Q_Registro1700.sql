-- Documents of record C100 of the company group issued in contingency (FS and FS-DA forms):
-- one line per range of numbers, as the range function closes it, with its lowest number.
with grupo as (
  select g.codigo_empresa
--#include JuncaoDoGrupo
   where e.codigo_empresa = :CODIGO_EMPRESA
),
documentos as (
  select distinct v.id_nota_fiscal, v.codigo_empresa, v.forma_emissao, v.serie,
         cast(v.documento as numeric) numero, v.id_param_nfe_contingencia
    from pg_temp.efd_nota_entrada v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.registro_efd = 'C100'
     and v.forma_emissao in (2, 5)
     and greatest(v.data_saida_entrada, v.data_emissao) between :DATA_INICIAL and :DATA_FINAL
  union
  select distinct v.id_nota_fiscal, v.codigo_empresa, v.forma_emissao, v.serie,
         cast(v.documento as numeric), v.id_param_nfe_contingencia
    from pg_temp.efd_nota_saida v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.registro_efd = 'C100'
     and v.forma_emissao in (2, 5)
     and v.data_emissao between :DATA_INICIAL and :DATA_FINAL
),
faixas as (
  select case d.forma_emissao when 2 then '02' else '01' end cod_disp,
         d.serie,
         d.numero,
         tresk_nfe.sequencia_contingencia(cast(:DATA_INICIAL as date), cast(:DATA_FINAL as date), d.numero,
                                          d.codigo_empresa, cast(d.serie as varchar), d.id_param_nfe_contingencia) num_doc_fim,
         -- an authorisation of blanks is none
         coalesce(nullif(btrim(p.numero_autorizacao), ''), '0') num_aut
    from documentos d
    left join tresk_ven.parametros_nfe_contingencia p on p.id_param_nfe_contingencia = d.id_param_nfe_contingencia
)
select '1700' reg,
--#include Faixas1700
