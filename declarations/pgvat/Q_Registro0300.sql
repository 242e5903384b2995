-- The items of the file, one line per item code: those of the period's entries and exits, of
-- the exits behind the period's export invoices and of the entries behind the CIAP assets.
-- The first row of an item code (in the order of the sources, then by document and item)
-- gives its values and the CFOP that decides the service texts; the registry completes them.
--#include GrupoDaEmpresa
,
--#include BensDoCiap
-- The exits behind the period's export invoices, found first: they are few, and a month of
-- exits read to look each one up would cost the whole month.
exportadas as materialized (
  select distinct ns.id_nota_fiscal
    from tresk_mat.nota_saida ns
    join tresk_ven.pedido p on p.sequencial_pedido = ns.sequencial_pedido and p.situacao = 'F'
    join tresk_ven.container co on co.sequencial_pedido = p.sequencial_pedido
    join tresk_ven.invoice i on i.id_invoice = co.id_invoice
   where i.data_bl between :data_inicial and :data_final
),
fontes as (
  select 1 selecao, v.id_nota_fiscal, v.id_item_nota, v.codigo_material, v.cfop, v.ncm, v.descricao,
         v.unidade_medida,
         coalesce(regexp_replace(nullif(v.codigo_produto, ''), '^M', '99'), '99' || v.codigo_material) cod_merc
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between :data_inicial and :data_final
     and v.registro_efd in ('C100', 'D100', 'C500', 'D500')
     and v.cod_sit <> '02'
  union all
  select 2, v.id_nota_fiscal, v.id_item_nota, v.codigo_material, v.cfop, v.ncm, v.descricao, v.unidade_medida,
         regexp_replace(v.codigo_produto, '^M', '99')
    from tresk_fis.v_nota_saida_icms v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between :data_inicial and :data_final
     and v.registro_efd in ('C100', 'C400', 'C500', 'D100', 'D500')
     and v.cod_sit <> '02'
  union all
  select 3, v.id_nota_fiscal, v.id_item_nota, v.codigo_material, v.cfop, v.ncm, v.descricao, v.unidade_medida,
         v.codigo_produto
    from exportadas x
    join tresk_fis.v_nota_saida_icms v on v.id_nota_fiscal = x.id_nota_fiscal
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between :data_inicial and :data_final
     and v.cod_sit not in ('02', '03', '04', '05')
  union all
  select 4, v.id_nota_fiscal, v.id_item_nota, v.codigo_material, v.cfop, v.ncm, v.descricao, v.unidade_medida,
         coalesce(nullif(v.codigo_produto, ''), '99' || v.codigo_material)
    from tresk_fis.v_nota_entrada_icms v
   where v.id_item_nota in (select id_item_nota from bens)
),
itens as (
  select distinct on (f.cod_merc) f.*
    from fontes f
   where f.cod_merc is not null
   order by f.cod_merc, f.selecao, f.id_nota_fiscal, f.id_item_nota
),
completos as (
  select i.cod_merc,
         i.codigo_material,
         cast(i.cfop as integer) cfop,
         coalesce(p.descricao, m.nome, i.descricao) descricao,
         coalesce(p.codigo_unidade_medida, m.codigo_unidade_medida, i.unidade_medida) unidade,
         coalesce(t.codigo_tipo_efd, case when p.sequencial_produto is null then '07' else '04' end) tipo_item,
         tresk.so_numero(coalesce(nullif(trim(i.ncm), ''), p.codigo_ncm, m.codigo_ncm)) ncm
    from itens i
    left join tresk_mat.material m on m.codigo_material = i.codigo_material
    left join tresk_ven.produto p on p.codigo_material = m.codigo_material and p.principal = 1
    left join tresk_fis.tipo_item_efd t on t.id_tipo_item_efd = m.id_tipo_item_efd
)
select '0300' reg,
       c.cod_merc,
       case when c.cfop in (1306, 1356, 2306, 2356, 3356) then null
            else coalesce(nullif(substr(replace(replace(
                   case when c.ncm is null and c.tipo_item not in ('07', '08', '09', '10', '99')
                        then 'I' || coalesce(cast(c.codigo_material as text), tresk.tira_acento(c.descricao))
                        else lpad(c.ncm, 8, '0') end, '.', ''), ' ', ''), 1, 8), ''), ' ')
       end cod_ncm,
       case when c.cfop in (1356, 2356, 3356) then 'SERVIÇO DE TRANSPORTE'
            when c.cfop in (1306, 2306) then 'SERVIÇO DE COMUNICAÇÃO'
            else substr(trim(tresk.tira_acento(translate(c.descricao, chr(13) || chr(10) || chr(9), ''))), 1, 250)
       end descricao,
       case when c.cfop in (1306, 1356, 2306, 2356, 3356) then null
            else substr(replace(c.unidade, ' ', ''), 1, 6) end unidade
  from completos c
 order by c.cod_merc collate "C"
