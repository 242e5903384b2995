-- Layouts 015 and 014: no units of electricity entries.
-- The units the file uses: of the period's document items, the CIAP assets' entries, the
-- electricity entries, the materials' own units where a document used another one, the
-- inventory (with bloco H), the CT-e exits starting in Mato Grosso and key 11. Units without a
-- registry row are left out.
with grupo as (
  select g.codigo_empresa
    from tresk_fis.empresa e
    join tresk_fis.empresa g
      on g.codigo_empresa = e.codigo_empresa
      or ((trim(g.cgc) = trim(e.cgc) and trim(g.inscricao_estadual) = trim(e.inscricao_estadual)
           and (g.codigo_empresa = e.codigo_empresa or
--#include GrupoDeclarado
               )))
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
  union
  -- inventory as the system sees it
  select trim(m.codigo_unidade_medida)
    from tresk_mat.material m
    join tresk_mat.familia f on f.codigo_familia = m.codigo_familia
   where :enviar_inventario = 'S'
     and :ultimo_processamento = 'N'
     and f.imprime_inventario = 1
     and coalesce(m.aplicacao_direta, 0) <> 1
     and m.situacao <> :situacao
     and exists (select 1
                   from tresk_mat.estoque s
                   join tresk_mat.almoxarifado a on a.codigo_almoxarifado = s.codigo_almoxarifado
                  where s.codigo_material = m.codigo_material
                    and a.codigo_empresa in (select codigo_empresa from grupo))
     and ((m.tipo_material = 'P'
           and exists (select 1
                         from tresk_ven.produto p
                        where p.codigo_material = m.codigo_material
                          and p.principal = 1
                          and p.codigo_produto in (select trim(k.caracter) from tresk.clausula_in k where k.chave = 10)))
          or (m.tipo_material = 'M'
              and m.codigo_material in (select k.numero from tresk.clausula_in k where k.chave = 6)))
  union
  -- the saved inventory
  select trim(i.unid)
    from tresk_fis.inventario_efd i
   where :enviar_inventario = 'S'
     and :ultimo_processamento = 'S'
     and i.empresa in (select cast(codigo_empresa as text) from grupo)
     and i.data_inicial = :data_inicial
     and i.data_final = :data_final
     and i.data_base = :data_base
  union
  -- CT-e exits whose service starts in Mato Grosso
  select v.unidade_medida
    from pg_temp.efd_nota_saida v
    join tresk_fis.cte t on t.sequencial_nota_saida = v.sequencial_nota_saida
    join tresk_fin.cidade c on c.id_cidade = t.id_cidade_inicio_prestacao
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between :data_inicial and :data_final
     and c.uf = 'MT'
     and v.situacao_nfe <> 'C'
     and coalesce(t.situacao, 'A') <> 'C'
  union
  select trim(k.caracter)
    from tresk.clausula_in k
   where k.chave = 11
)
select '0190' reg,
       u.codigo_unidade_medida unid,
       u.descricao descr
  from tresk_mat.unidade_medida u
 where u.codigo_unidade_medida in (select unidade from unidades)
 order by u.codigo_unidade_medida collate "C"
