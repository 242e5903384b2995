       -- the other debits are the debit adjustments alone
       replace(to_char(trunc(max(aj.debitos), 2), 'FM9999999999999990.00'), '.', ',') vl_out_deb_st,
