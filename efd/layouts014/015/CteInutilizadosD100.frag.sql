-- The voided CT-e numbers of the company stand among the documents.
  union all
  select 1, 0, null, null, '57', '05', u.serie, cast(u.numero as text),
         null, null, 0, 9, ' ', null, 0,
         null, null, null, 0, 0, 0,
         0, ' '
    from pkg_cte.ppl_inutilizacao_cte(:codigo_empresa, cast(:data_inicial as date), cast(:data_final as date)) u
