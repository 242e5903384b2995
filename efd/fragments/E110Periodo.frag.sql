-- The period row of the own operations (records E110 and E116) with its company's switches for
-- the rate difference of entries and the codes of its book parameters, which the layouts after
-- 015 read (one row at most: a company has one parameter row); the company's switches count as
-- 0 when null, the ways of booking the rate difference as 'I' (ICMS).
periodo as (
  select a.id_apuracao_icms, a.codigo_empresa, a.data_inicial, a.data_final,
         a.valor_saida, a.valor_entrada, a.estorno_credito, a.estorno_debito,
         a.saldo_credor_periodo_anterior, a.saldo_devedor, a.deducao, a.imposto_recolher,
         a.saldo_credor_transportar,
         a.id_tabela_obrigacao_icms, a.codigo_receita_efd, a.data_vencimento_recolher,
         to_char(a.data_final, 'mmyyyy') mes_ref,
         to_char(date_trunc('month', a.data_final) + interval '1 month', 'mmyyyy') mes_seguinte,
         coalesce(e.gerar_registro_c197, 0) gerar_registro_c197,
         coalesce(e.gerar_registro_d197, 0) gerar_registro_d197,
         coalesce(e.cons_dif_aliquota_c197, 'I') cons_dif_aliquota_c197,
         coalesce(e.cons_dif_aliquota_d197, 'I') cons_dif_aliquota_d197,
         coalesce(e.gera_ajuste_difal_e110, 0) gera_ajuste_difal_e110,
         coalesce(e.gera_extra_apuracao_difal_e110, 0) gera_extra_apuracao_difal_e110,
         pl.codigo_receita_feef, pl.id_tabela_obrigacao_feef,
         pl.codigo_receita_fundersul, pl.id_tabela_obrigacao_fundersul,
         pl.codigo_receita_difal, pl.id_tabela_obrigacao_difal
    from tresk_fis.apuracao_icms a
    join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
    left join tresk_fis.parametro_livros pl on pl.codigo_empresa = a.codigo_empresa
   where a.id_apuracao_icms = :id_apuracao_icms
     and a.tipo = 'P'
)
