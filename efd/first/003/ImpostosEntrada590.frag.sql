-- The one line of an entry without items, from the ICMS tax rows of its entry invoice (ne).
       case (select t.codigo_tipo_tributacao from tresk_mat.tributacao_entrada t
              where t.sequencial_nota_entrada = ne.sequencial_nota_entrada and t.codigo_tipo_imposto = 1
              order by t.id_tributacao_entrada limit 1)
            when 1 then '000' when 2 then '040' when 3 then '090' end,
       coalesce((select to_char(trunc(max(t.codigo_natureza_operacao)), 'FM0000') from tresk_mat.tributacao_entrada t
                  where t.sequencial_nota_entrada = ne.sequencial_nota_entrada and t.codigo_tipo_imposto = 1), ' '),
       replace(to_char(trunc(tresk_mat.f_aliquota_icms(ne.sequencial_nota_entrada), 2), 'FM99990.00'), '.', ','),
       replace(to_char(trunc(n.valor_total, 2), 'FM9999999999999990.00'), '.', ','),
       replace(to_char(trunc(tresk_mat.f_base_icms(ne.sequencial_nota_entrada), 2), 'FM9999999999999990.00'), '.', ','),
       replace(to_char(trunc(tresk_mat.f_valor_icms(ne.sequencial_nota_entrada), 2), 'FM9999999999999990.00'), '.', ','),
