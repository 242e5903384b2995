-- Analytic lines of a transport document in use: one per CST, CFOP and rate, the values of its
-- service or entry items (or of the note itself when it has none) each taken with two decimals;
-- how the bases of CST 040 and 090 count is the layout's own.
with detalhe as (
  select case when i.situacao_tributaria_icms is null then '040'
              else '0' || right(lpad(i.situacao_tributaria_icms, 3, '0'), 2) end cst,
         coalesce(cast(trunc(i.codigo_natureza_operacao) as text), ' ') cfop,
         round(coalesce(i.aliquota_icms_nfe, 0), 2) aliq,
         round((case when coalesce(p.unidade_peso, i.unidade_medida) = 'KG' then i.peso else i.quantidade end)
               * i.valor_unitario, 2) opr,
         round(case when tresk_fis.base_icms(s.sequencial_nota_saida) <> 0 then i.base_calculo_icms else 0 end, 2) bc,
         round(i.valor_icms_nfe, 2) icms,
         round(i.reducao_base_icms, 2) red
    from tresk_mat.nota_saida s
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = s.sequencial_categoria_pedido
    join tresk_mat.item_nota_servico i on i.sequencial_nota_saida = s.sequencial_nota_saida
    left join tresk_ven.produto p on p.codigo_produto = i.codigo_produto
   where s.sequencial_nota_saida = :sequencial_nota_saida
     and coalesce(s.situacao, ' ') not in ('C', 'G') and c.livro_fiscal = 1 and c.efd_registrod190 = 1
  union all
  select case when i.situacao_tributaria_icms is null then '040'
              else '0' || right(lpad(i.situacao_tributaria_icms, 3, '0'), 2) end,
         coalesce(to_char(trunc(coalesce(i.codigo_natureza_operacao,
                                         (select max(t.codigo_natureza_operacao) from tresk_mat.tributacao_entrada t
                                           where t.sequencial_nota_entrada = n.sequencial_nota_entrada))), 'FM0000'), ' '),
         round(coalesce(i.aliquota_icms_nfe, 0), 2),
         round(i.valor_total, 2),
         round(case when tresk_mat.f_base_icms(n.sequencial_nota_entrada) <> 0 then i.base_calculo_icms else 0 end, 2),
         round(i.valor_icms_nfe, 2),
         0
    from tresk_mat.nota_entrada n
    join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.sequencial_categoria_entrada
    join tresk_mat.item_entrada i on i.sequencial_nota_entrada = n.sequencial_nota_entrada
   where n.sequencial_nota_entrada = :sequencial_nota_entrada
     and coalesce(n.situacao, ' ') not in ('C', 'G') and c.livro_fiscal = 1 and c.efd_registrod190 = 1
  union all
--#include SaidasSemServicoD190
  union all
  select case (select t.codigo_tipo_tributacao from tresk_mat.tributacao_entrada t
                where t.sequencial_nota_entrada = n.sequencial_nota_entrada and t.codigo_tipo_imposto = 1
                order by t.id_tributacao_entrada limit 1)
              when 1 then '000' when 2 then '040' when 3 then '090' end,
         (select to_char(trunc(max(t.codigo_natureza_operacao)), 'FM0000') from tresk_mat.tributacao_entrada t
           where t.sequencial_nota_entrada = n.sequencial_nota_entrada and t.codigo_tipo_imposto = 1),
         round(trunc(coalesce(tresk_mat.f_aliquota_icms(n.sequencial_nota_entrada), 0), 2), 2),
         trunc(n.valor_total, 2),
         trunc(tresk_mat.f_base_icms(n.sequencial_nota_entrada), 2),
         trunc(tresk_mat.f_valor_icms(n.sequencial_nota_entrada), 2),
         0
    from tresk_mat.nota_entrada n
    join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.sequencial_categoria_entrada
   where n.sequencial_nota_entrada = :sequencial_nota_entrada
     and coalesce(n.situacao, ' ') not in ('C', 'G') and c.livro_fiscal = 1 and c.efd_registrod100 = 1
     and ((c.efd_registrod110 = 1 and c.efd_registro0200 = 1)
          or (c.efd_registrod190 = 1 and coalesce(c.efd_registrod110, 0) = 0 and c.efd_registro0200 = 1))
     and not exists (select 1 from tresk_mat.item_entrada i where i.sequencial_nota_entrada = n.sequencial_nota_entrada)
)
--#include SelecaoD190
       d.cst cst_icms,
       d.cfop,
       replace(to_char(d.aliq, 'FM99990.00'), '.', ',') aliq_icms,
       sum(coalesce(d.opr, 0)) vl_opr,
--#include BaseIcmsD190
       sum(coalesce(d.icms, 0)) vl_icms,
       sum(coalesce(d.red, 0)) vl_red_bc
  from detalhe d
 group by d.cst, d.cfop, d.aliq
 order by d.cst, d.cfop, d.aliq