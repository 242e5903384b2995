-- Items of the document: exits (not NFC-e where the layout says so) then entries, those the
-- category declares and whose quantity, truncated to 3 decimals, is above zero. The description
-- is the material's principal product's, else the material's name.
select 'C170' reg,
       cast(row_number() over (order by i.entrada, i.numero_item, i.id_item_nota) as text) num_item,
       coalesce(i.cod_item, ' ') cod_item,
       coalesce(trim(tresk.tira_acento(translate(coalesce(p.descricao, m.nome), chr(13) || chr(10) || chr(9), ''))), ' ') descr_compl,
--#include QuantidadeEValorC170
--#include ValoresItemC170
--#include ContaC170
       -- not written
       i.quantidade,
       i.id_item_nota
  from (select false entrada, s.numero_item, s.id_item_nota, s.codigo_produto cod_item,
--#include ColunasSaidasC170
          from tresk_fis.v_nota_saida_icms s
         where s.id_nota_fiscal = :ID_NOTA_FISCAL
           and s.cod_sit not in ('02', '03', '04', '05')
--#include ModeloC170
           and s.geraregistroitem = 1
        union all
        select true, e.numero_item, e.id_item_nota, coalesce(e.codigo_produto, 'M' || cast(e.codigo_material as text)),
--#include ColunasEntradasC170
               coalesce(e.valor_cofins, 0), e.cod_cta_item, e.codigo_material
          from tresk_fis.v_nota_entrada_icms e
--#include FimItensC170
--#include CorteC170
 where i.quantidade > 0
--#include DescricaoC170
 order by i.entrada, i.numero_item, i.id_item_nota