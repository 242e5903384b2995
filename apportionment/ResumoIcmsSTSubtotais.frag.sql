select x.*,
       x.valor_imposto_icms_credito + x.estornos_debito_icms + x.outros_credito_icms + x.devolucao_icms as subtotal_icms,
       x.valor_imposto_icms_debito + x.estornos_credito_icms + x.outros_debitos_icms as total_debito_imposto_icms,
       x.valor_imposto_icms_credito + x.estornos_debito_icms + x.outros_credito_icms + x.saldo_credor_icms
         + x.devolucao_icms as total_credito_imposto_icms,
