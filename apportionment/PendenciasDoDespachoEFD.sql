-- The EFD button's two document checks in one reading of the period's inconsistent documents
-- (a month's documents are read and checked once, not twice): those other than contingency
-- issues, which refuse the file, and the contingency issues, which the clerk is asked about.
select count(*) filter (where i.forma_emissao not in ('Contigencia', 'SCAN', 'DPEC', 'FS-DA')) as quantidade,
       count(*) filter (where i.forma_emissao in ('Contigencia', 'SCAN', 'DPEC', 'FS-DA')) as total
  from pkg_inconsistencia_fiscal.ppl_inconsistencia_fiscal(:P_CODIGO_EMPRESA, :P_DATA_INICIAL, :P_DATA_FINAL,
                                                           :P_CONSOLIDAR_EMPRESA_CNPJ) i
 where i.apuracao = 'ICMS/IPI'
