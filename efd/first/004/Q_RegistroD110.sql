-- Items of a transport document: the service items of an exit note, the items of an entry note,
-- or, for a note without items, the transport service itself at the note's total. The item codes
-- are those record 0200 lists.
select /*PRG# 8819*/ 'D110' reg, cast(row_number() over (order by x.parte, x.ordem) as text) num_item, x.cod_item,
       replace(to_char(trunc(coalesce(x.valor, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_serv,
       '0' vl_outr
  from (select 0 parte, i.sequencial_item_nota_servico ordem,
               case when coalesce(mp.tipo_material, mi.tipo_material) = 'P' then p.codigo_produto
                    when coalesce(mp.tipo_material, mi.tipo_material) in ('M', 'S')
                         then case when ni.codigo_produto like 'M%' then ni.codigo_produto
                                   else 'M' || coalesce(mp.codigo_material, mi.codigo_material) end
                    else coalesce(p.codigo_produto, ni.codigo_produto || '-' || i.sequencial_item_nota_servico) end cod_item,
               i.valor_total valor
          from tresk_mat.item_nota_servico i
          join tresk_mat.nota_saida s on s.sequencial_nota_saida = i.sequencial_nota_saida
          join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = s.sequencial_categoria_pedido
          left join tresk_nfe.item_nota ni on ni.id_nota_fiscal = s.id_nota_fiscal and ni.id_item_nota = i.id_item_nota
          left join tresk_ven.produto p on p.codigo_produto = ni.codigo_produto
          left join tresk_mat.material mp on mp.codigo_material = p.codigo_material
          left join tresk_mat.material mi on mi.codigo_material = ni.codigo_material
         where s.sequencial_nota_saida = :sequencial_nota_saida
           and coalesce(s.situacao, ' ') <> 'C' and c.efd_registrod110 = 1 and c.livro_fiscal = 1
        union all
        select 1, i.sequencial_item_entrada,
               case when (m.tipo_material in ('M', 'S') and ni.codigo_produto like 'M%') or m.tipo_material = 'P'
                    then ni.codigo_produto
                    else 'M' || m.codigo_material end,
               i.valor_total
          from tresk_mat.item_entrada i
          join tresk_mat.material m on m.codigo_material = i.codigo_material
          join tresk_mat.nota_entrada n on n.sequencial_nota_entrada = i.sequencial_nota_entrada
          join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.sequencial_categoria_entrada
          -- the entry item's own electronic item
          left join tresk_nfe.item_nota ni on ni.id_nota_fiscal = n.id_nota_fiscal and ni.id_item_nota = i.id_item_nota
         where n.sequencial_nota_entrada = :sequencial_nota_entrada
           and coalesce(n.situacao, ' ') <> 'C' and c.efd_registrod110 = 1 and c.livro_fiscal = 1
        union all
        select 2, 0, 'SERVICO TRANSPORTE', s.valor_total
--#include SaidaDeTransporteSemItens
        union all
        select 3, 0, 'SERVICO TRANSPORTE', n.valor_total
--#include EntradaDeTransporte
           and not exists (select 1 from tresk_mat.item_entrada i where i.sequencial_nota_entrada = n.sequencial_nota_entrada)) x
