  from (select y.*,
               (y.valor_imposto_icms_debito + y.estornos_credito_icms + y.outros_debitos_icms)
                 - (y.valor_imposto_icms_credito + y.estornos_debito_icms + y.outros_credito_icms
