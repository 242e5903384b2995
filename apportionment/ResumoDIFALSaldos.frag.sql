               coalesce(d.valor_devolucao_difal, 0) as devolucao_difal,
               coalesce(d.saldo_devedor, 0) as saldo_devedor,
               coalesce(d.imposto_recolher, 0) as imposto_recolher,
