       -- the other credits are the credit total of the state plus the credit adjustments, the
       -- debit reversals are the adjustments of credits
       replace(to_char(trunc(coalesce(max(s.total_credito), 0) + max(aj.creditos), 2), 'FM9999999999999990.00'), '.', ',') vl_out_cred_st,
       replace(to_char(trunc(coalesce(max(s.estorno_debito), 0), 2), 'FM9999999999999990.00'), '.', ',') vl_aj_creditos_st,
