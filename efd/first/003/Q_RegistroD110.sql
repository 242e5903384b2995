-- Items of a transport document: the service items of an exit note, the items of an entry note,
-- or, for a note without items, the transport service itself at the note's total.
select /*PRG# 8424*/ 'D110' reg, x.num_item, x.cod_item,
       replace(to_char(trunc(coalesce(x.valor, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_serv,
       '0' vl_out
  from (select 0 parte, i.sequencial_item_nota_servico ordem, cast(i.sequencial_item_nota_servico as text) num_item,
               case when p.codigo_produto is not null then 'P' || p.codigo_produto
                    else 'P' || coalesce(i.codigo_produto, '') || '-' || cast(i.sequencial_item_nota_servico as text) end cod_item,
               i.valor_total valor
          from tresk_mat.item_nota_servico i
          join tresk_mat.nota_saida s on s.sequencial_nota_saida = i.sequencial_nota_saida
          join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = s.sequencial_categoria_pedido
          left join tresk_ven.produto p on p.codigo_produto = i.codigo_produto
         where s.sequencial_nota_saida = :sequencial_nota_saida
           and coalesce(s.situacao, ' ') <> 'C' and c.efd_registrod110 = 1 and c.livro_fiscal = 1
        union all
        select 1, i.sequencial_item_entrada, cast(i.sequencial_item_entrada as text), 'M' || cast(m.codigo_material as text),
               i.valor_total
          from tresk_mat.item_entrada i
          join tresk_mat.material m on m.codigo_material = i.codigo_material
          join tresk_mat.nota_entrada n on n.sequencial_nota_entrada = i.sequencial_nota_entrada
          join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.sequencial_categoria_entrada
         where n.sequencial_nota_entrada = :sequencial_nota_entrada
           and coalesce(n.situacao, ' ') <> 'C' and c.efd_registrod110 = 1 and c.livro_fiscal = 1
        union all
        select 2, 0, '1', 'SERVICO TRANSPORTE', s.valor_total
--#include SaidaDeTransporteSemItens
        union all
        select 3, 0, '1', 'SERVICO TRANSPORTE', n.valor_total
--#include EntradaDeTransporte
           and not exists (select 1 from tresk_mat.item_entrada i where i.sequencial_nota_entrada = n.sequencial_nota_entrada)) x
 order by x.parte, x.ordem
