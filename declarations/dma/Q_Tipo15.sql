-- Result of the period.
select '15' tipo_registro,
--#include AnoEMes
       tresk_fis.dma_inscricao(e.inscricao_estadual) inscricao_estadual,
       tresk_fis.dma_valor(a.deducao, 12) cc_deducoes,
       tresk_fis.dma_valor(a.imposto_recolher, 12) cc_imposto_recolher,
       tresk_fis.dma_valor(a.total_debito, 12) imposto_debitado,
       tresk_fis.dma_valor(a.total_credito, 12) imposto_creditado,
       tresk_fis.dma_valor(a.saldo_devedor, 12) saldo_devedor,
       tresk_fis.dma_valor(a.saldo_credor_transportar, 12) saldo_credor,
       tresk_fis.dma_valor(0, 12) diferenca_aliquota
  from tresk_fis.apuracao_icms a
  join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
 where a.id_apuracao_icms = :id_apuracao_icms
