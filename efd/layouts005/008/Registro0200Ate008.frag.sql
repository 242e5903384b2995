-- The items the file names, one line per item code: the items of the period's documents, of
-- the documents of the records that name items, of the CIAP assets' entries and of the inventory
-- (keys 6 and 10), as each layout lists them. The register completes them.
with bens as (
  select b.sequencial_item_entrada
    from tresk_fis.bem b
   where b.codigo_empresa = :codigo_empresa
--#include BensBaixados0200
     and exists (select 1
                   from tresk_fis.conta_corrente_ciap c
                  where c.id_bem = b.id_bem
                    and c.data_referencia between :data_inicial and :data_final)
),
entradas as (
  select v.codigo_empresa, v.id_nota_fiscal, v.codigo_material, v.codigo_produto, v.descricao, v.unidade_medida,
--#include ColunasEntradas0200
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa = :codigo_empresa
     and v.data_saida_entrada between :data_inicial and :data_final
),
saidas as (
  select v.codigo_empresa, v.codigo_material, v.codigo_produto, v.descricao, v.unidade_medida, v.ncm,
--#include ColunasSaidas0200
    from tresk_fis.v_nota_saida_icms v
   where v.codigo_empresa = :codigo_empresa
     and v.data_emissao between :data_inicial and :data_final
--#include Dipam0200
),
fontes as (
  -- entries
  select v.codigo_material, coalesce(cast(v.codigo_produto as text), 'M' || v.codigo_material) cod_item,
         v.descricao, v.unidade_medida unidade, v.ncm, v.aliquota_icms aliquota
    from entradas v
   where v.registro_efd in ('C100', 'C400', 'C500', 'D500')
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.geraregistroitem = 1
  union all
  -- exits
  select v.codigo_material, cast(v.codigo_produto as text), v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms
    from saidas v
   where v.registro_efd in ('C100', 'C400', 'C500', 'D100', 'D500')
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.geraregistroitem = 1
  union all
--#include Registro1400Itens0200
  -- record 1105: the exits of the period of the export invoices of the period, to a registered country
  select v.codigo_material, cast(v.codigo_produto as text), v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms
    from tresk_fis.v_nota_saida_icms v
    join tresk_mat.nota_saida ns on ns.sequencial_nota_saida = v.sequencial_nota_saida
    join tresk_ven.pedido p on p.sequencial_pedido = ns.sequencial_pedido and p.situacao = 'F'
    join tresk_ven.container co on co.sequencial_pedido = p.sequencial_pedido
    join tresk_ven.invoice i on i.id_invoice = co.id_invoice
    join tresk_ven.ordem_venda ov on ov.id_ordem_venda = i.id_ordem_venda
    join tresk_fis.pais pa on pa.id_pais = ov.pais_destino
--#include ApuracaoExportacao0200
   where v.codigo_empresa = :codigo_empresa
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.data_emissao between :data_inicial and :data_final
--#include DatasExportacao0200
  union all
  -- entries of the CIAP assets
  select v.codigo_material, coalesce(cast(v.codigo_produto as text), 'M' || v.codigo_material),
         v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms
    from tresk_fis.v_nota_entrada_icms v
   where v.sequencial_item_entrada in (select sequencial_item_entrada from bens)
  union all
  -- materials of key 6
  select m.codigo_material, 'M' || m.codigo_material, m.nome, m.codigo_unidade_medida,
         lpad(tresk.so_numero(coalesce(cf.codigo_ncm, m.codigo_ncm)), 8, '0'), trunc(m.aliquota_icms_interno, 2)
    from tresk_mat.material m
    left join tresk_fis.classificacao_fiscal cf on cf.id_classificacao_fiscal = m.id_classificacao_fiscal
   where m.codigo_material in (select k.numero from tresk.clausula_in k where k.chave = 6)
  union all
  -- products of key 10: the principal products of goods
  select m.codigo_material, cast(p.codigo_produto as text), m.nome, m.codigo_unidade_medida,
         lpad(tresk.so_numero(p.codigo_ncm), 8, '0'), trunc(m.aliquota_icms_interno, 2)
    from tresk_ven.produto p
    join tresk_mat.material m on m.codigo_material = p.codigo_material
   where m.tipo_material = 'P'
     and p.principal = 1
     and cast(p.codigo_produto as text) in (select k.caracter from tresk.clausula_in k where k.chave = 10)
),
--#include ItensCompletos0200
         f.codigo_material
    from fontes f
    left join tresk_mat.material m on m.codigo_material = f.codigo_material
    left join tresk_ven.produto p on p.codigo_material = m.codigo_material and p.principal = 1
    left join tresk_fis.tipo_item_efd t on t.id_tipo_item_efd = m.id_tipo_item_efd
    left join tresk_fis.classificacao_fiscal cf on cf.id_classificacao_fiscal = m.id_classificacao_fiscal
   where f.cod_item is not null
),
-- one group of derived values per item code; its NCM the highest of the group's rows
grupos as (
  select c.cod_item, c.descricao, c.codigo_barra, c.unidade, c.tipo_item, c.codigo_ex_ipi, c.ncm_produto, c.codigo_lst,
         c.aliquota, c.codigo_material, max(c.ncm) ncm,
         row_number() over (partition by c.cod_item order by c.codigo_material, c.descricao) ordem
    from completos c
   group by c.cod_item, c.descricao, c.codigo_barra, c.unidade, c.tipo_item, c.codigo_ex_ipi, c.ncm_produto,
            c.codigo_lst, c.aliquota, c.codigo_material
)
select /*PRG# 8819*/ '0200' reg,
       g.cod_item,
--#include DescricaoCodBarra0200
       ' ' cod_ant_item,
--#include UnidInv0200
       g.tipo_item,
--#include InicioNcm0200
                  case when g.ncm is null and g.tipo_item not in ('07', '08', '09', '10', '99')
                       then 'I' || coalesce(cast(g.codigo_material as text), tresk.tira_acento(g.descricao))
--#include FimNcmExIpi0200
       coalesce(nullif(substr(g.ncm, 1, 2), ''), ' ') cod_gen,
--#include CodLst0200
       coalesce(replace(to_char(trunc(g.aliquota, 2), 'FM9999999999999990.00'), '.', ','), ' ') aliq_icms,
       g.codigo_material
  from grupos g
 where g.ordem = 1
 order by g.cod_item collate "C"