-- The poverty fund of C191 (x.fcp) in the column of the rows' CST (x.cst).
       replace(to_char(trunc(case when x.cst in ('000', '010', '020', '051', '070') then x.fcp else 0 end, 2),
                       'FM9999999999999990.00'), '.', ',') vl_fcp_op,
       replace(to_char(trunc(case when x.cst in ('030', '070', '090', '201', '202', '203', '900') then x.fcp else 0 end, 2),
                       'FM9999999999999990.00'), '.', ',') vl_fcp_st,
       replace(to_char(trunc(case when x.cst in ('060', '500') then x.fcp else 0 end, 2),
                       'FM9999999999999990.00'), '.', ',') vl_fcp_ret,
