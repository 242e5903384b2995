-- Record 8813: the previous year's amount of every expense code, in code order, and their total.
select tresk_fis.dief_n14(d.valor) v_value,
       tresk_fis.dief_n14(sum(d.valor) over ()) v_total
  from tresk_fis.dief_despesas_ano_anterior(cast(:codigo_empresa as numeric), cast(:data_inicial as date),
                                            cast(:data_final as date)) d
 order by d.codigo
