   -- summed per origin, destination and day of entry
   group by po.codigo_produto, pd.codigo_produto, n.data_entrada
