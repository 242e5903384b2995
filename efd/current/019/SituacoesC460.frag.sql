-- The voided and denied coupons stay out.
   and i.cod_sit not in ('04', '05')
