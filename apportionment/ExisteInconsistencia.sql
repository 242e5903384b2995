-- Inconsistent documents of the period's apportionment; with the CONTINGENCIA section on,
-- contingency issues are left out.
select count(*) as quantidade
  from pkg_inconsistencia_fiscal.ppl_inconsistencia_fiscal(:P_CODIGO_EMPRESA, :P_DATA_INICIAL, :P_DATA_FINAL,
                                                           :P_CONSOLIDAR_EMPRESA_CNPJ) i
 where i.apuracao = 'ICMS/IPI'
/*CONTINGENCIA(I)*/
   and i.forma_emissao not in ('Contigencia', 'SCAN','DPEC','FS-DA')
/*CONTINGENCIA(F)*/
