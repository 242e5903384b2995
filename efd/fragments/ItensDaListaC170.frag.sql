-- C170 of the period: its unwritten last columns and the item rows, exits and entries, of the
-- documents of the C100 list (pg_temp.efd_c100).
       i.quantidade,
       i.id_item_nota,
       i.efd_ordem
  from (select d.efd_ordem, false entrada, s.numero_item, s.id_item_nota, s.codigo_produto cod_item,
--#include ColunasSaidasC170
          from tresk_fis.v_nota_saida_icms s
          join pg_temp.efd_c100 d on d.id_nota_fiscal = s.id_nota_fiscal
         where s.cod_sit not in ('02', '03', '04', '05')
--#include ModeloC170
           and s.geraregistroitem = 1
        union all
        select d.efd_ordem, true, e.numero_item, e.id_item_nota, coalesce(e.codigo_produto, 'M' || cast(e.codigo_material as text)),
--#include ColunasEntradasC170
               coalesce(e.valor_cofins, 0), e.cod_cta_item, e.codigo_material
          from tresk_fis.v_nota_entrada_icms e
          join pg_temp.efd_c100 d on d.id_nota_fiscal = e.id_nota_fiscal
         where e.cod_sit not in ('02', '03', '04', '05')
           and e.geraregistroitem = 1) i
