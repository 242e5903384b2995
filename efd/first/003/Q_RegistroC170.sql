-- The items of one document (exits as products, entries as materials), with a quantity.
with d as (
  select n.id_nota_fiscal, n.tipo_documento, n.emitente,
--#include DocumentosC170
         case when d.tipo_documento = 1
              then coalesce('P' || p.codigo_produto, 'P' || it.codigo_produto || '-' || it.id_item_nota)
              else coalesce('M' || mt.codigo_material, 'M' || it.codigo_produto) end cod_item,
         case when d.tipo_documento = 1 then coalesce(p.descricao, it.descricao)
              else coalesce(mt.nome, it.descricao) end descr
    from d
    join tresk_nfe.item_nota it on it.id_nota_fiscal = d.id_nota_fiscal
    left join tresk_ven.produto p on d.tipo_documento = 1 and p.codigo_produto = it.codigo_produto
    left join tresk_mat.material mt on d.tipo_documento = 0 and mt.codigo_material = it.codigo_material
   where d.cod_sit not in ('02', '03', '04', '05')
     and (d.cod_mod <> '55' or d.emitente = 1)
     and it.quantidade > 0
)
select /*PRG# 8424*/ 'C170' reg,
       cast(row_number() over (order by i.numero_item, i.id_item_nota) as text) num_item,
       i.cod_item,
       case when cast(:cod_ver as text) = '002' then trim(i.descr)
            else trim(tresk.tira_acento(translate(i.descr, chr(13) || chr(10) || chr(9), ''))) end descr_compl,
--#include QuantidadeC170
       case when cast(:cod_ver as text) = '002' then cast(i.codigo_natureza_operacao as text)
            else to_char(trunc(i.codigo_natureza_operacao), 'FM0000') end cod_nat,
--#include ImpostosC170
 order by i.numero_item, i.id_item_nota
