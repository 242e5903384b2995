  union
  -- inventory as the system sees it
--#include EstoqueInventario0190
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
    from tresk_fis.cte t
    join tresk_fin.cidade c on c.id_cidade = t.id_cidade_inicio_prestacao
    -- the copy's rows of the CT-e's exit by its document (the copy's index), not a scan of all
    join tresk_mat.nota_saida ns on ns.sequencial_nota_saida = t.sequencial_nota_saida
    join pg_temp.efd_nota_saida v
      on v.id_nota_fiscal = ns.id_nota_fiscal and v.sequencial_nota_saida = t.sequencial_nota_saida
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
