-- Debits and credits of the period, with the sums of its debit and credit adjustments that are
-- no reversal.
select '14' tipo_registro,
--#include AnoEMes
       tresk_fis.dma_inscricao(e.inscricao_estadual) inscricao_estadual,
       tresk_fis.dma_valor(a.valor_saida, 12) tributado_saida,
       tresk_fis.dma_valor(ajustes.debitos, 12) outras_saida,
       tresk_fis.dma_valor(a.estorno_credito, 12) estorno_credito,
       tresk_fis.dma_valor(a.valor_entrada, 12) tributado_entrada,
       tresk_fis.dma_valor(ajustes.creditos, 12) outras_entrada,
       tresk_fis.dma_valor(a.estorno_debito, 12) estorno_debito,
       tresk_fis.dma_valor(a.saldo_credor_periodo_anterior, 12) saldo_credor_anterior
  from tresk_fis.apuracao_icms a
  join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
  cross join lateral (
    select sum(case when h.tipo = 'D' then i.valor end) debitos,
           sum(case when h.tipo = 'C' then i.valor end) creditos
      from tresk_fis.apuracao_icms_item i
      join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
     where i.id_apuracao_icms = a.id_apuracao_icms
       and h.estorno = 0) ajustes
 where a.id_apuracao_icms = :id_apuracao_icms
