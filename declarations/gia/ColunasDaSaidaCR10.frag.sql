         v.valor_icms_outras, v.valor_icms_st
