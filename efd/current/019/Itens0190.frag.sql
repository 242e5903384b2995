-- The units and materials of the item rows of the documents above, each pair once, from the
-- run's groups of the period's items (Q_ItensEntradasDoPeriodo, Q_ItensSaidasDoPeriodo); the
-- electricity entries, whose items only their book adjustments name, come with their unit alone.
itens as (
  select v.unidade_medida, case when v.geraregistroitem = 1 then v.codigo_material end codigo_material
    from pg_temp.efd_itens_entradas v
   where v.registro_efd in ('C100', 'C400', 'C500', 'D500')
     and (v.geraregistroitem = 1
          or (v.geraregistroitem = 0
              and v.nota_energia_eletrica = 1
              and v.tem_texto_livro
              and v.situacao_nfe not in ('C', 'G')))
   group by 1, 2
  union
  select v.unidade_medida, v.codigo_material
    from pg_temp.efd_itens_saidas v
   where v.registro_efd in ('C100', 'C400', 'C500', 'D100', 'D500')
     and v.geraregistroitem = 1
   group by 1, 2
  union
  select v.unidade_medida, v.codigo_material
    from tresk_fis.v_nota_entrada_icms v
   where v.sequencial_item_entrada in (select sequencial_item_entrada from bens)
  union
--#include DocumentosD1970190
),
unidades as (
  select i.unidade_medida unidade
    from itens i
  union
  select m.codigo_unidade_medida
    from itens i
    join tresk_mat.material m on m.codigo_material = i.codigo_material
   where m.codigo_unidade_medida <> i.unidade_medida
