-- Records 22 and 23: one line per CFOP of the quadro; the ST amounts and the rate difference from
-- August 2013.
       lpad(cast(t.cfop as text), 5, '0') cfop,
       tresk_fis.dime_valor(t.valor_contabil) valor_contabil,
       tresk_fis.dime_valor(t.base_icms) base_icms,
       tresk_fis.dime_valor(t.valor_icms) valor_icms,
       tresk_fis.dime_valor(t.isentas) isentas,
       tresk_fis.dime_valor(t.outras) outras,
       case when p.inicio >= date '2013-08-01' then tresk_fis.dime_valor(t.base_icms_st) else '' end base_icms_st,
       case when p.inicio >= date '2013-08-01' then tresk_fis.dime_valor(t.valor_icms_st) else '' end valor_icms_st,
       case when p.inicio >= date '2013-08-01' then tresk_fis.dime_valor(t.diferencial_aliquota) else '' end
         diferencial_aliquota
  from totais t
 cross join periodo p
 order by t.cfop
