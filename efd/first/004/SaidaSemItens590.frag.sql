-- The one line of an exit without items, from its ICMS tax rows, and where it is read from.
       case (select t.codigo_tipo_tributacao from tresk_fis.tributacao_saida t
              where t.sequencial_nota_saida = ns.sequencial_nota_saida and t.codigo_tipo_imposto = 1
              order by t.id_tributacao_saida limit 1)
            when 1 then '000' when 2 then '040' when 3 then '090' end,
       coalesce((select to_char(max(trunc(t.codigo_natureza_operacao)), 'FM0000') from tresk_fis.tributacao_saida t
                  where t.sequencial_nota_saida = ns.sequencial_nota_saida and t.codigo_tipo_imposto = 1), ' '),
       replace(to_char(trunc(tresk_fis.aliquota_icms(ns.sequencial_nota_saida), 2), 'FM99990.00'), '.', ','),
       replace(to_char(trunc(n.valor_total, 2), 'FM9999999999999990.00'), '.', ','),
       replace(to_char(trunc(tresk_fis.base_icms(ns.sequencial_nota_saida), 2), 'FM9999999999999990.00'), '.', ','),
       replace(to_char(trunc(tresk_fis.valor_icms(ns.sequencial_nota_saida), 2), 'FM9999999999999990.00'), '.', ','),
       '0', '0', '0'
  from tresk_nfe.nota_fiscal n
  join tresk_mat.nota_saida ns on ns.id_nota_fiscal = n.id_nota_fiscal
  join tresk_ven.categoria_pedido cs on cs.sequencial_categoria_pedido = n.categoria
