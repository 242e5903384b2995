-- The poverty fund of C191 (x.fcp) in the column of the rows' CST (x.cst).
       case when x.cst in ('000', '010', '020', '051', '070')
            then replace(to_char(trunc(x.fcp, 2), 'FM9999999999999990.00'), '.', ',') else '0,00' end vl_fcp_op,
       case when x.cst in ('030', '070', '090', '201', '202', '203', '900')
            then replace(to_char(trunc(x.fcp, 2), 'FM9999999999999990.00'), '.', ',') else '0,00' end vl_fcp_st,
       case when x.cst in ('060', '500')
            then replace(to_char(trunc(x.fcp, 2), 'FM9999999999999990.00'), '.', ',') else '0,00' end vl_fcp_ret
