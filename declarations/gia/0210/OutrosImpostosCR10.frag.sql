       tresk_fis.gia_valor(sum(i.imp_ret_substituido)) imp_ret_substituido,
       tresk_fis.gia_valor(sum(i.outros_impostos)) outros_impostos,
