-- The ST apportionments of the listed companies for the state and month: rows of kind 'S', and
-- the state rows that the computation of each month's period stores (what its window shows)
with a as (
  select a.id_apuracao_icms, cast(null as bigint) id_apuracao_icms_st, a.valor_saida, 0 devolucao_st,
         a.saldo_credor_periodo_anterior, a.saldo_devedor, a.deducao, a.imposto_recolher, a.saldo_credor_transportar,
--#include AjustesDoPeriodoE110
   where a.tipo = 'S'
--#include ApuracaoDoMes
     and (a.uf = :uf or nullif(a.uf, '') is null)
  union all
  -- the reversals count as the later layouts count them, so that the line adds up to the balance
  select null, s.id_apuracao_icms_st, s.valor_saida, coalesce(s.valor_devolucao_icms_st, 0),
         s.saldo_credor_periodo_anterior, s.saldo_devedor, s.deducao, s.imposto_recolher, s.saldo_credor_transportar,
         aj.debitos + coalesce(s.estorno_credito, 0), aj.creditos + coalesce(s.estorno_debito, 0)
    from tresk_fis.apuracao_icms_st s
    join tresk_fis.apuracao_icms a on a.id_apuracao_icms = s.id_apuracao_icms
--#include AjustesDoEstadoSt
   where a.tipo = 'P'
--#include ApuracaoDoMes
     and s.uf = :uf
),
