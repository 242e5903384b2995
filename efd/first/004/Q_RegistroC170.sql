-- The items of one document, with a quantity; the item codes are those of record 0200.
with d as (
  select n.id_nota_fiscal, n.tipo_documento, n.emitente, n.origem,
--#include DocumentosC170
         case when d.tipo_documento = 1 then
                case when coalesce(mp.tipo_material, mi.tipo_material) = 'P' then it.codigo_produto
                     when coalesce(mp.tipo_material, mi.tipo_material) in ('M', 'S')
                       then case when it.codigo_produto like 'M%' then it.codigo_produto
                                 else 'M' || coalesce(mp.codigo_material, mi.codigo_material) end
                     else coalesce(p.codigo_produto, it.codigo_produto || '-' || it.id_item_nota) end
              when d.origem = 'FE' then
                case when it.codigo_produto like 'E%' then it.codigo_produto else 'E' || it.codigo_produto end
              when mi.tipo_material in ('M', 'S') then
                case when it.codigo_produto like 'M%' then it.codigo_produto else 'M' || mi.codigo_material end
              when mi.tipo_material = 'P' then it.codigo_produto
              else coalesce('M' || pe.codigo_material, it.codigo_produto) end cod_item,
         case when d.tipo_documento = 1 then coalesce(p.descricao, it.descricao)
              else coalesce(mi.nome, it.descricao) end descr
    from d
    join tresk_nfe.item_nota it on it.id_nota_fiscal = d.id_nota_fiscal
    left join tresk_ven.produto p on d.tipo_documento = 1 and p.codigo_produto = it.codigo_produto
    left join tresk_mat.material mp on mp.codigo_material = p.codigo_material
    left join tresk_mat.material mi on mi.codigo_material = it.codigo_material
    left join tresk_ven.produto pe on d.tipo_documento = 0 and pe.codigo_produto = it.codigo_produto
   where d.cod_sit not in ('02', '03', '04', '05')
     and (d.cod_mod <> '55' or d.emitente = 1)
     and it.quantidade > 0
)
select /*PRG# 8819*/ 'C170' reg,
       cast(row_number() over (order by i.numero_item, i.id_item_nota) as text) num_item,
       i.cod_item,
       trim(tresk.tira_acento(translate(i.descr, chr(13) || chr(10) || chr(9), ''))) descr_compl,
--#include QuantidadeC170
       to_char(trunc(i.codigo_natureza_operacao), 'FM0000') cod_nat,
--#include ImpostosC170
 order by i.numero_item, i.id_item_nota
