-- The units the file names: of the period's document items (the document's own), and key 11.
-- Units missing from the register are left out.
with itens as (
  select v.unidade_medida unidade
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa = :codigo_empresa
     and v.data_saida_entrada between :data_inicial and :data_final
     and v.registro_efd in ('C100', 'C400', 'C500', 'D500')
     and v.geraregistroitem = 1
  union all
  select v.unidade_medida
    from tresk_fis.v_nota_saida_icms v
   where v.codigo_empresa = :codigo_empresa
     and v.data_emissao between :data_inicial and :data_final
     and v.registro_efd in ('C100', 'C400', 'C500', 'D100', 'D500')
     and v.geraregistroitem = 1
),
unidades as (
  select i.unidade from itens i
  union
  select k.caracter from tresk.clausula_in k where k.chave = 11
)
select /*PRG# 8819*/ distinct '0190' reg, u.codigo_unidade_medida unid, u.descricao descr
  from tresk_mat.unidade_medida u
 where u.codigo_unidade_medida in (select unidade from unidades)
 order by 2
