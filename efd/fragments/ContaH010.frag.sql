       coalesce(cast(cast(nullif(trim(cast(:codigo_conta_contabil as text)), '') as numeric) as text), '246') "COD_CTA",
