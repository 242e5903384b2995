-- GRF records: the company group's GRF entries of São Paulo in the period, in any situation.
with
--#include GrupoDaEmpresa
, entradas as (
  select v.*
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.registro_88_grf = 1 and v.uf_empresa = 'SP'
     and v.data_saida_entrada between cast(:data_inicial as date) and cast(:data_final as date)
