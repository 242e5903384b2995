-- Whether the period's apportionment has any inconsistent document: 1 when it has, else 0; with
-- the CONTINGENCIA section on, contingency issues are left out. The rows in no order, so that
-- the question ends at the first inconsistent document.
select case when exists (
         select 1
           from pkg_inconsistencia_fiscal.inconsistencias_sem_ordem(:P_CODIGO_EMPRESA, cast(:P_DATA_INICIAL as date),
                                                                    cast(:P_DATA_FINAL as date),
                                                                    :P_CONSOLIDAR_EMPRESA_CNPJ) i
          where i.apuracao = 'ICMS/IPI'
/*CONTINGENCIA(I)*/
            and i.forma_emissao not in ('Contigencia', 'SCAN','DPEC','FS-DA')
/*CONTINGENCIA(F)*/
       ) then 1 else 0 end as quantidade
