-- The units the file names: of the period's document items (the document's own), the
-- materials' own units where a document used another one, and key 11. Units missing from the
-- register are left out.
with itens as (
  select v.unidade_medida unidade,
         m.codigo_unidade_medida unidade_material
    from tresk_fis.v_nota_entrada_icms v
    left join tresk_mat.material m on m.codigo_material = v.codigo_material
   where v.codigo_empresa = :codigo_empresa
     and v.data_saida_entrada between :data_inicial and :data_final
     and v.registro_efd in ('C100', 'C400', 'C500', 'D500')
     and v.geraregistroitem = 1
  union all
  select v.unidade_medida, m.codigo_unidade_medida
    from tresk_fis.v_nota_saida_icms v
    left join tresk_mat.material m on m.codigo_material = v.codigo_material
   where v.codigo_empresa = :codigo_empresa
     and v.data_emissao between :data_inicial and :data_final
     and v.registro_efd in ('C100', 'C400', 'C500', 'D100', 'D500')
     and v.geraregistroitem = 1
),
unidades as (
  select i.unidade from itens i
  union
  select i.unidade_material from itens i where i.unidade_material <> i.unidade
  union
  select k.caracter from tresk.clausula_in k where k.chave = 11
)
select /*PRG# 8819*/ distinct '0190' reg, u.codigo_unidade_medida unid, u.descricao descr
  from tresk_mat.unidade_medida u
 where u.codigo_unidade_medida in (select unidade from unidades)
 order by 2
