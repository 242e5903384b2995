  -- an exit without service items: its ICMS rows per CFOP and rate (the corresponding rate for the
  -- rows not taxed at their own), valued at the note's accounting value of that CFOP and rate
  select g.cst, g.cfop, g.aliq,
         trunc(pkg_nota_saida.valor_contabil_cfop_aliquota(cast(:data_inicial as date), cast(:data_final as date),
                                                           g.codigo_empresa, g.natureza, g.sequencial_nota_saida,
                                                           g.aliq), 2),
         trunc(g.bc, 2), trunc(g.icms, 2), 0
    from (select case min(t.codigo_tipo_tributacao) when 1 then '000' when 2 then '040' when 3 then '090' end cst,
                 to_char(trunc(t.codigo_natureza_operacao), 'FM0000') cfop,
                 trunc(t.codigo_natureza_operacao) natureza,
                 r.aliq,
                 s.codigo_empresa,
                 s.sequencial_nota_saida,
                 sum(case when t.codigo_tipo_tributacao = 1 then coalesce(t.base_calculo, 0) else 0 end) bc,
                 sum(case when t.codigo_tipo_tributacao = 1 then coalesce(t.imposto_debitado, 0) else 0 end) icms
            from tresk_mat.nota_saida s
            join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = s.sequencial_categoria_pedido
            join tresk_fis.tributacao_saida t on t.sequencial_nota_saida = s.sequencial_nota_saida and t.codigo_tipo_imposto = 1
           cross join lateral (select round(trunc(coalesce(case when t.codigo_tipo_tributacao in (1, 5) then t.aliquota
                                                                else t.aliquota_icms_corresp end, 0), 2), 2) aliq) r
           where s.sequencial_nota_saida = :sequencial_nota_saida
             and coalesce(s.situacao, ' ') not in ('C', 'G') and c.livro_fiscal = 1
             and c.efd_registrod100 = 1 and c.efd_registrod110 = 1 and c.efd_registro0200 = 1
             and not exists (select 1 from tresk_mat.item_nota_servico i where i.sequencial_nota_saida = s.sequencial_nota_saida)
           group by s.sequencial_nota_saida, trunc(t.codigo_natureza_operacao), s.codigo_empresa, r.aliq) g
