select x.*,
       x.valor_imposto_difal_credito + x.estornos_debito_difal + x.outros_credito_difal + x.devolucao_difal
         as subtotal_difal,
       x.valor_imposto_difal_debito + x.estornos_credito_difal + x.outros_debitos_difal as total_debito_imposto_difal,
       x.valor_imposto_difal_credito + x.estornos_debito_difal + x.outros_credito_difal + x.saldo_credor_difal
         + x.devolucao_difal as total_credito_imposto_difal,
