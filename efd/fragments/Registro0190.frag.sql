-- The units the file names: of the period's document items, the CIAP assets' entries, the
-- inventory (with block H), the CT-e exits starting in Mato Grosso and key 11; the layouts
-- differ in which assets count and whether a material's own unit does. Units missing from the
-- register are left out.
with bens as (
  select b.sequencial_item_entrada
    from tresk_fis.bem b
   where b.codigo_empresa
--#include EmpresasDoArquivo
--#include BensBaixados0190
     and exists (select 1
                   from tresk_fis.conta_corrente_ciap c
                  where c.id_bem = b.id_bem
                    and c.data_referencia between :data_inicial and :data_final)
),
-- the period's document items
periodo as (
  select coalesce(v.unidade_medida, p.codigo_unidade_medida, m.codigo_unidade_medida) unidade,
         m.codigo_unidade_medida unidade_material
    from tresk_fis.v_nota_entrada_icms v
    left join tresk_mat.material m on m.codigo_material = v.codigo_material
    left join tresk_ven.produto p on p.codigo_material = m.codigo_material and p.principal = 1
   where v.codigo_empresa
--#include EmpresasDoArquivo
     and v.data_saida_entrada between :data_inicial and :data_final
     and v.registro_efd in ('C100', 'C400', 'C500', 'D500')
     and v.geraregistroitem = 1
  union all
  select coalesce(v.unidade_medida, p.codigo_unidade_medida, m.codigo_unidade_medida), m.codigo_unidade_medida
    from tresk_fis.v_nota_saida_icms v
    left join tresk_mat.material m on m.codigo_material = v.codigo_material
    left join tresk_ven.produto p on p.codigo_material = m.codigo_material and p.principal = 1
   where v.codigo_empresa
--#include EmpresasDoArquivo
     and v.data_emissao between :data_inicial and :data_final
     and v.registro_efd in ('C100', 'C400', 'C500', 'D100', 'D500')
     and v.geraregistroitem = 1
),
itens as (
  select * from periodo
  union all
  -- the assets' entries, of any date
  select v.unidade_medida, m.codigo_unidade_medida
    from tresk_fis.v_nota_entrada_icms v
    left join tresk_mat.material m on m.codigo_material = v.codigo_material
   where v.sequencial_item_entrada in (select sequencial_item_entrada from bens)
--#include ItensD1970190
),
unidades as (
  select i.unidade from itens i
--#include UnidadesMateriais0190
--#include Inventario0190
  union
  select coalesce(p.codigo_unidade_medida, m.codigo_unidade_medida, v.unidade_medida)
    from tresk_fis.v_nota_saida_icms v
    join tresk_fis.cte t on t.sequencial_nota_saida = v.sequencial_nota_saida
    join tresk_fin.cidade c on c.id_cidade = t.id_cidade_inicio_prestacao
    left join tresk_mat.material m on m.codigo_material = v.codigo_material
    left join tresk_ven.produto p on p.codigo_material = m.codigo_material and p.principal = 1
   where v.codigo_empresa
--#include EmpresasDoArquivo
     and v.data_emissao between :data_inicial and :data_final
     and c.uf = 'MT'
     and v.situacao_nfe not in ('C', 'G')
     and coalesce(t.situacao, 'A') not in ('C', 'G')
  union
  select k.caracter from tresk.clausula_in k where k.chave = 11
)
select /*PRG# 8819*/ distinct '0190' reg, u.codigo_unidade_medida unid, u.descricao descr
  from tresk_mat.unidade_medida u
 where u.codigo_unidade_medida in (select unidade from unidades)
 order by 2
