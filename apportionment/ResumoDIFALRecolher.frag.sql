       case when x.imposto_recolher > 0 then x.imposto_recolher else 0 end as imposto_recolher_difal,
       case when x.imposto_recolher > 0 then x.saldo_devedor else 0 end as saldo_devedor_difal,
       case when x.imposto_recolher > 0 then 0 else abs(x.imposto_recolher) end as saldocr_trans_seguinte_difal
  from (select d.id_apuracao_icms, d.id_apuracao_difal, d.uf, d.codigo_receita_efd, d.id_tabela_obrigacao_icms,
               d.data_vencimento_recolher,
               coalesce(d.valor_saida_difal, 0) + coalesce(d.valor_saida_fcp, 0) as valor_imposto_difal_debito,
