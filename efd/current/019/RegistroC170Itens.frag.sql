select 'C170' reg,
       cast(row_number() over (order by i.numero_item, i.id_item_nota) as text) num_item,
       coalesce(i.cod_item, ' ') cod_item,
       coalesce(trim(tresk.tira_acento(translate(coalesce(p.descricao, m.nome), chr(13) || chr(10) || chr(9), ''))), ' ') descr_compl,
       replace(to_char(i.quantidade, 'FM9999999999999990.00000'), '.', ',') qtd,
       coalesce(trim(i.unidade_medida), ' ') unid,
       replace(to_char(trunc(i.valor_item, 2), 'FM9999999999999990.00'), '.', ',') vl_item,
--#include ValoresC170
       coalesce(i.cod_cta_item, ' ') cod_cta,
       '0,00' vl_abat_nt,
       -- not written
       i.quantidade,
       i.id_item_nota
--#include CodItemDaSaidaC170
--#include ItensSaidasC170
         where s.id_nota_fiscal = :ID_NOTA_FISCAL
           and s.cod_sit not in ('02', '03', '04', '05')
           and s.geraregistroitem = 1
        union all
        select true, e.numero_item, e.id_item_nota, coalesce(e.codigo_produto, 'M' || cast(e.codigo_material as text)),
--#include ItensEntradasC170
         where e.id_nota_fiscal = :ID_NOTA_FISCAL
           and e.cod_sit not in ('02', '03', '04', '05')
           and e.geraregistroitem = 1) i
  left join tresk_mat.material m on m.codigo_material = i.codigo_material
  -- the description is the material's main product's, else the material's name
  left join lateral (select p.descricao from tresk_ven.produto p
                      where p.codigo_material = m.codigo_material and p.principal = 1
                      order by p.sequencial_produto
                      limit 1) p on true
 where i.quantidade > 0
 order by i.numero_item, i.id_item_nota
