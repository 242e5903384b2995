-- Layouts 017, 015 and 014: no units of electricity entries.
-- Item rows of the documents above, with the material's own unit.
itens as (
  select v.unidade_medida, m.codigo_unidade_medida unidade_material
    from pg_temp.efd_nota_entrada v
    left join tresk_mat.material m on m.codigo_material = v.codigo_material
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between :data_inicial and :data_final
     and v.registro_efd in ('C100', 'C400', 'C500', 'D500')
     and v.geraregistroitem = 1
  union all
  select v.unidade_medida, m.codigo_unidade_medida
    from pg_temp.efd_nota_saida v
    left join tresk_mat.material m on m.codigo_material = v.codigo_material
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between :data_inicial and :data_final
     and v.registro_efd in ('C100', 'C400', 'C500', 'D100', 'D500')
     and v.geraregistroitem = 1
  union all
  select v.unidade_medida, m.codigo_unidade_medida
    from tresk_fis.v_nota_entrada_icms v
    left join tresk_mat.material m on m.codigo_material = v.codigo_material
   where v.sequencial_item_entrada in (select sequencial_item_entrada from bens)
  union all
  select d.unidade_medida, m.codigo_unidade_medida
    from (
--#include DocumentosD1970190
         ) d
    left join tresk_mat.material m on m.codigo_material = d.codigo_material
),
unidades as (
  select i.unidade_medida unidade
    from itens i
  union
  select i.unidade_material
    from itens i
   where i.unidade_material <> i.unidade_medida
