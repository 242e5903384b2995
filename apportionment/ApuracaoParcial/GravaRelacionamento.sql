-- The link of a partial period: moved to the main period when there is one, else added.
with alterado as (
  update tresk_fis.relacionamento_apuracao_icms
     set id_apuracao_icms_principal = :ID_APURACAO_ICMS_PRINCIPAL
   where id_apuracao_icms_parcial = :ID_APURACAO_ICMS_PARCIAL
  returning 1
)
insert into tresk_fis.relacionamento_apuracao_icms
  (id_relacionamento_apuracao, id_apuracao_icms_parcial, id_apuracao_icms_principal)
select nextval('tresk_fis.sq_relaciona_apuracao_icms'), :ID_APURACAO_ICMS_PARCIAL, :ID_APURACAO_ICMS_PRINCIPAL
 where not exists (select 1 from alterado)
