-- The "Livro de Inventário Estoque no Ano Anterior" grid: the balances of records 8814 and 8815.
select e.descricao estoque, e.inicial, e.final
  from tresk_fis.dief_estoque_ano_anterior(cast(:codigo_empresa as numeric), cast(:data_inicial as date),
                                           cast(:data_final as date)) e
 order by e.codigo
