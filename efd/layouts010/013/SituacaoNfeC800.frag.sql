-- The coupon's electronic situation.
         v.situacao_nfe,
