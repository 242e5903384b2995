       '000000000000000' imp_ret_substituido,
       '000000000000000' outros_impostos,
