-- Record 8814: every stock code's balance at the start of the previous year, in code order.
select tresk_fis.dief_n14(e.inicial) v_value
  from tresk_fis.dief_estoque_ano_anterior(cast(:codigo_empresa as numeric), cast(:data_inicial as date),
                                           cast(:data_final as date)) e
 order by e.codigo
