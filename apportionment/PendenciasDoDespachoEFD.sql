-- The EFD button's two document checks in one reading of the period's inconsistent documents,
-- answered by the database: QUANTIDADE 1 when there are documents other than contingency
-- issues, which refuse the file; else TOTAL 1 when there are contingency issues, which the clerk
-- is asked about.
select p.quantidade, p.total
  from pkg_inconsistencia_fiscal.pendencias_efd(:P_CODIGO_EMPRESA, cast(:P_DATA_INICIAL as date),
                                                cast(:P_DATA_FINAL as date), :P_CONSOLIDAR_EMPRESA_CNPJ) p
