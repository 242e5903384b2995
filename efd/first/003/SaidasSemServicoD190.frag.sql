  select case (select t.codigo_tipo_tributacao from tresk_fis.tributacao_saida t
                where t.sequencial_nota_saida = s.sequencial_nota_saida and t.codigo_tipo_imposto = 1
                order by t.id_tributacao_saida limit 1)
              when 1 then '000' when 2 then '040' when 3 then '090' end,
         (select to_char(trunc(max(t.codigo_natureza_operacao)), 'FM0000') from tresk_fis.tributacao_saida t
           where t.sequencial_nota_saida = s.sequencial_nota_saida and t.codigo_tipo_imposto = 1),
         round(trunc(coalesce(tresk_fis.aliquota_icms(s.sequencial_nota_saida), 0), 2), 2),
         trunc(s.valor_total, 2),
         trunc(tresk_fis.base_icms(s.sequencial_nota_saida), 2),
         trunc(tresk_fis.valor_icms(s.sequencial_nota_saida), 2),
         0
    from tresk_mat.nota_saida s
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = s.sequencial_categoria_pedido
   where s.sequencial_nota_saida = :sequencial_nota_saida
     and coalesce(s.situacao, ' ') not in ('C', 'G') and c.livro_fiscal = 1
     and c.efd_registrod100 = 1 and c.efd_registrod110 = 1 and c.efd_registro0200 = 1
     and not exists (select 1 from tresk_mat.item_nota_servico i where i.sequencial_nota_saida = s.sequencial_nota_saida)
