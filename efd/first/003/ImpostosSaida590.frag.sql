-- The one line of an exit without items, from the ICMS tax rows of its exit invoice (ns).
       case (select t.codigo_tipo_tributacao from tresk_fis.tributacao_saida t
              where t.sequencial_nota_saida = ns.sequencial_nota_saida and t.codigo_tipo_imposto = 1
              order by t.id_tributacao_saida limit 1)
            when 1 then '000' when 2 then '040' when 3 then '090' end,
       coalesce((select to_char(trunc(max(t.codigo_natureza_operacao)), 'FM0000') from tresk_fis.tributacao_saida t
                  where t.sequencial_nota_saida = ns.sequencial_nota_saida and t.codigo_tipo_imposto = 1), ' '),
       replace(to_char(trunc(tresk_fis.aliquota_icms(ns.sequencial_nota_saida), 2), 'FM99990.00'), '.', ','),
       replace(to_char(trunc(n.valor_total, 2), 'FM9999999999999990.00'), '.', ','),
       replace(to_char(trunc(tresk_fis.base_icms(ns.sequencial_nota_saida), 2), 'FM9999999999999990.00'), '.', ','),
       replace(to_char(trunc(tresk_fis.valor_icms(ns.sequencial_nota_saida), 2), 'FM9999999999999990.00'), '.', ','),
