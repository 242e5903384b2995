-- The units and materials of the item rows of the documents above, each pair once; the
-- electricity entries, whose items only their book adjustments name, come in the same read of
-- the entries with their unit alone. The group as an array: as a join the planner takes the
-- period's documents for a few hundred and reads their items one document at a time.
itens as (
  select v.unidade_medida, case when v.geraregistroitem = 1 then v.codigo_material end codigo_material
    from pg_temp.efd_nota_entrada v
   where v.codigo_empresa = any (array(select codigo_empresa from grupo))
     and v.data_saida_entrada between :data_inicial and :data_final
     and v.registro_efd in ('C100', 'C400', 'C500', 'D500')
     and (v.geraregistroitem = 1
          or (v.geraregistroitem = 0
              and v.nota_energia_eletrica = 1
              and nullif(trim(v.observacao_livro_fiscal), '') is not null
              and v.situacao_nfe not in ('C', 'G')))
   group by 1, 2
  union
  select v.unidade_medida, v.codigo_material
    from pg_temp.efd_nota_saida v
   where v.codigo_empresa = any (array(select codigo_empresa from grupo))
     and v.data_emissao between :data_inicial and :data_final
     and v.registro_efd in ('C100', 'C400', 'C500', 'D100', 'D500')
     and v.geraregistroitem = 1
   group by 1, 2
  union
  select v.unidade_medida, v.codigo_material
    from tresk_fis.v_nota_entrada_icms v
   where v.sequencial_item_entrada in (select sequencial_item_entrada from bens)
),
unidades as (
  select i.unidade_medida unidade
    from itens i
  union
  select m.codigo_unidade_medida
    from itens i
    join tresk_mat.material m on m.codigo_material = i.codigo_material
   where m.codigo_unidade_medida <> i.unidade_medida
