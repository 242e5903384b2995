       case when t.total_debito_imposto_ipi - t.total_credito_imposto_ipi > 0
            then t.total_debito_imposto_ipi - t.total_credito_imposto_ipi else 0 end as saldo_devedor_ipi,
       -- not floored: negative when the deductions exceed the debit balance
       case when t.total_debito_imposto_ipi - t.total_credito_imposto_ipi > 0
            then t.total_debito_imposto_ipi - t.total_credito_imposto_ipi else 0 end
         - t.deducao_ipi as imposto_recolher_ipi,
