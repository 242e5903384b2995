-- Total of record 8815: the closing balances of every stock code but code 3.
select tresk_fis.dief_n14(coalesce(sum(e.final) filter (where e.codigo <> 3), 0)) v_value
  from tresk_fis.dief_estoque_ano_anterior(cast(:codigo_empresa as numeric), cast(:data_inicial as date),
                                           cast(:data_final as date)) e
