-- The analytic lines of a communication document: per CST, CFOP and rate of its items, or, for a
-- document without items, one line from its book invoice and that invoice's ICMS rows.
select /*PRG# 8424*/ 'D590' reg,
       lpad(cast(i.cst_icms as text), 3, '0') cst_icms,
       to_char(trunc(i.codigo_natureza_operacao), 'FM0000') cfop,
       replace(to_char(trunc(coalesce(i.aliquota_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(case when cast(:cod_ver as text) = '002' then trunc(sum(i.total_item), 2)
                            else sum(round(i.total_item, 2)) end, 'FM9999999999999990.00'), '.', ',') vl_opr,
       replace(to_char(trunc(sum(coalesce(i.base_calculo_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(sum(coalesce(i.valor_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(trunc(sum(coalesce(i.base_calculo_icms_st, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms_st,
       replace(to_char(trunc(sum(coalesce(i.valor_icms_st, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_icms_st,
       replace(to_char(sum(case when coalesce(i.aliquota_reducao_icms, 0) > 0
                                then round(case when cast(:cod_ver as text) = '002' then i.total_item
                                                else round(i.total_item, 2) end * i.aliquota_reducao_icms / 100, 2)
                                else 0 end), 'FM9999999999999990.00'), '.', ',') vl_red_icms,
       case when nullif(trim(substr(tresk.tira_acento(translate(n.inf_complementares, chr(13) || chr(10), '')), 1, 247)), '')
                 is not null then cast(mod(n.id_nota_fiscal, 1000000) as text) end cod_obs
  from tresk_nfe.nota_fiscal n
  left join tresk_mat.categoria_nota_entrada ce on n.tipo_documento = 0 and ce.sequencial_categoria_entrada = n.categoria
  left join tresk_ven.categoria_pedido cs on n.tipo_documento = 1 and cs.sequencial_categoria_pedido = n.categoria
  join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
 where n.id_nota_fiscal = :ID_NOTA_FISCAL
   and coalesce(ce.efd_registrod590, cs.efd_registrod590) = 1 and coalesce(ce.livro_fiscal, cs.livro_fiscal) = 1
 group by i.cst_icms, i.codigo_natureza_operacao, trunc(coalesce(i.aliquota_icms, 0), 2), n.inf_complementares,
          n.id_nota_fiscal
union all
select 'D590',
       case (select t.codigo_tipo_tributacao from tresk_mat.tributacao_entrada t
              where t.sequencial_nota_entrada = e.sequencial_nota_entrada and t.codigo_tipo_imposto = 1
              order by t.id_tributacao_entrada limit 1)
            when 1 then '000' when 2 then '040' when 3 then '090' end,
       coalesce((select to_char(trunc(max(t.codigo_natureza_operacao)), 'FM0000') from tresk_mat.tributacao_entrada t
                  where t.sequencial_nota_entrada = e.sequencial_nota_entrada and t.codigo_tipo_imposto = 1), ' '),
       replace(to_char(trunc(tresk_mat.f_aliquota_icms(e.sequencial_nota_entrada), 2), 'FM99990.00'), '.', ','),
       replace(to_char(trunc(n.valor_total, 2), 'FM9999999999999990.00'), '.', ','),
       replace(to_char(trunc(tresk_mat.f_base_icms(e.sequencial_nota_entrada), 2), 'FM9999999999999990.00'), '.', ','),
       replace(to_char(trunc(tresk_mat.f_valor_icms(e.sequencial_nota_entrada), 2), 'FM9999999999999990.00'), '.', ','),
       '0', '0', '0',
       case when nullif(trim(substr(tresk.tira_acento(translate(n.inf_complementares, chr(13) || chr(10), '')), 1, 247)), '')
                 is not null then cast(mod(n.id_nota_fiscal, 1000000) as text) end
  from tresk_nfe.nota_fiscal n
  join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
  join tresk_mat.nota_entrada e on e.id_nota_fiscal = n.id_nota_fiscal
 where n.id_nota_fiscal = :ID_NOTA_FISCAL and n.tipo_documento = 0
   and c.efd_registrod590 = 1 and c.livro_fiscal = 1
   and not exists (select 1 from tresk_nfe.item_nota i where i.id_nota_fiscal = n.id_nota_fiscal)
union all
select 'D590',
       case (select t.codigo_tipo_tributacao from tresk_fis.tributacao_saida t
              where t.sequencial_nota_saida = s.sequencial_nota_saida and t.codigo_tipo_imposto = 1
              order by t.id_tributacao_saida limit 1)
            when 1 then '000' when 2 then '040' when 3 then '090' end,
       coalesce((select to_char(trunc(max(t.codigo_natureza_operacao)), 'FM0000') from tresk_fis.tributacao_saida t
                  where t.sequencial_nota_saida = s.sequencial_nota_saida and t.codigo_tipo_imposto = 1), ' '),
       replace(to_char(trunc(tresk_fis.aliquota_icms(s.sequencial_nota_saida), 2), 'FM99990.00'), '.', ','),
       replace(to_char(trunc(n.valor_total, 2), 'FM9999999999999990.00'), '.', ','),
       replace(to_char(trunc(tresk_fis.base_icms(s.sequencial_nota_saida), 2), 'FM9999999999999990.00'), '.', ','),
       replace(to_char(trunc(tresk_fis.valor_icms(s.sequencial_nota_saida), 2), 'FM9999999999999990.00'), '.', ','),
       '0', '0', '0',
       case when nullif(trim(substr(tresk.tira_acento(translate(n.inf_complementares, chr(13) || chr(10), '')), 1, 247)), '')
                 is not null then cast(mod(n.id_nota_fiscal, 1000000) as text) end
  from tresk_nfe.nota_fiscal n
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
  join tresk_mat.nota_saida s on s.id_nota_fiscal = n.id_nota_fiscal
 where n.id_nota_fiscal = :ID_NOTA_FISCAL and n.tipo_documento = 1
   and c.efd_registrod590 = 1 and c.livro_fiscal = 1
   and not exists (select 1 from tresk_nfe.item_nota i where i.id_nota_fiscal = n.id_nota_fiscal)
