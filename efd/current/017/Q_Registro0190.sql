-- The units the file uses: of the period's document items, the CIAP assets' entries, the
-- electricity entries, the materials' own units where a document used another one, the
-- inventory (with bloco H), the CT-e exits starting in Mato Grosso and key 11. Units without a
-- registry row are left out.
with grupo as (
  select g.codigo_empresa
    from tresk_fis.empresa e
    join tresk_fis.empresa g
      on g.codigo_empresa = e.codigo_empresa
      or (trim(g.cgc) = trim(e.cgc) and trim(g.inscricao_estadual) = trim(e.inscricao_estadual))
   where e.codigo_empresa = :codigo_empresa
),
bens as (
  select b.sequencial_item_entrada
    from tresk_fis.bem b
   where b.codigo_empresa in (select codigo_empresa from grupo)
     and exists (select 1
                   from tresk_fis.conta_corrente_ciap c
                  where c.id_bem = b.id_bem
                    and c.data_referencia between :data_inicial and :data_final)
),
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
),
unidades as (
  select i.unidade_medida unidade
    from itens i
  union
  select i.unidade_material
    from itens i
   where i.unidade_material <> i.unidade_medida
--#include UnidadesDoInventario0190
