         v.valor_icms_outras,
