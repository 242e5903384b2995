-- Contingency issues among the inconsistent documents of the period's apportionment.
select count(*) as total
  from pkg_inconsistencia_fiscal.ppl_inconsistencia_fiscal(:P_CODIGO_EMPRESA, :P_DATA_INICIAL, :P_DATA_FINAL,
                                                           :P_CONSOLIDAR_EMPRESA_CNPJ) i
 where i.apuracao = 'ICMS/IPI'
   and i.forma_emissao in ('Contigencia', 'SCAN', 'DPEC', 'FS-DA')
