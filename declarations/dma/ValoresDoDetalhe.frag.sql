-- Records 10 and 11: the detail and its amounts, per registration and detail.
       t.numero_detalhamento,
       t.tipo_detalhamento,
       tresk_fis.dma_valor(t.valor_contabil, 12) valor_contabil,
       tresk_fis.dma_valor(t.base_calculo, 12) base_calculo,
       tresk_fis.dma_valor(t.isenta, 12) isenta,
       tresk_fis.dma_valor(t.outra, 12) outra
  from totais t
 order by t.inscricao collate "C", t.numero_detalhamento collate "C", t.tipo_detalhamento collate "C"
