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
--#include FimItensC170
 where i.quantidade > 0
 order by i.numero_item, i.id_item_nota
