-- The establishment class of an industrial period (activity indicator 0 or none).
select '0002' reg,
       to_char(coalesce(a.efd_clas_estab_ind, 0), 'FM00') efd_clas_estab_ind
  from tresk_fis.apuracao_icms a
 where a.id_apuracao_icms = :id_apuracao_icms
   and coalesce(a.atividade_preponderante, 0) = 0
