-- The "Despesas do Ano Anterior" grid: the amounts of record 8813, unformatted.
select d.descricao despesa, d.valor
  from tresk_fis.dief_despesas_ano_anterior(cast(:codigo_empresa as numeric), cast(:data_inicial as date),
                                            cast(:data_final as date)) d
 order by d.codigo
