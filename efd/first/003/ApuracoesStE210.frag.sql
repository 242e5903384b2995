-- The ST apportionments of the listed companies for the state and month
with a as (
  select a.id_apuracao_icms, a.valor_saida, a.saldo_credor_periodo_anterior, a.saldo_devedor, a.deducao,
         a.imposto_recolher, a.saldo_credor_transportar,
--#include AjustesDoPeriodoE110
   where a.tipo = 'S'
     and a.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and a.data_inicial = cast(:data_inicial as date)
     and a.data_final = cast(date_trunc('month', cast(:data_final as date)) + interval '1 month - 1 day' as date)
     and (a.uf = :uf or nullif(a.uf, '') is null)
),
