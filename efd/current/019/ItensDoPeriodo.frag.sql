-- The company group, its documents of the period and the item sources that records 0200 and
-- 0220 read, up to record 0200's inventory sources.
with grupo as (
--#include EmpresasDoGrupo
),
--#include BensDoPeriodo
-- The period's entry and exit items grouped for the sources below, each group with its first
-- item: a source's first row of an item code is the first of its groups' first items. The run
-- makes the groups once (Q_ItensEntradasDoPeriodo, Q_ItensSaidasDoPeriodo) for both records.
entradas as (
  select * from pg_temp.efd_itens_entradas
),
saidas as (
  select * from pg_temp.efd_itens_saidas
),
-- The DIPAM code of a category in the book parameters of the document's company.
dipam as (
  select l.codigo_empresa, d.sequencial_categoria_entrada, d.sequencial_categoria_pedido, d.codigo_ipm
    from tresk_fis.parametro_dipam d
    join tresk_fis.parametro_livros l on l.id_parametro_livro = d.id_parametro_livro
),
-- Producer entries with a GIA city code.
produtores as (
  select v.*
    from entradas v
   where v.situacao_nfe not in ('C', 'G')
     and v.com_gia
),
fontes as (
  -- producer entries of the items of key 10 whose category has no DIPAM code
  select 1 selecao, v.primeiro[1] ordem, v.primeiro[2] item, v.unidade_medida unidade, v.codigo_material,
         coalesce(v.codigo_produto, 'M' || v.codigo_material) cod_item
    from produtores v
   where v.origem = 'FE'
     and v.tipo_pecuarista <> 'A'
     and v.codigo_produto in (select trim(k.caracter) from tresk.clausula_in k where k.chave = 10)
     and not exists (select 1 from dipam d
                      where d.codigo_empresa = v.codigo_empresa
                        and d.sequencial_categoria_entrada = v.categoria
                        and d.codigo_ipm is not null)
  union all
  -- entries
  select 2, v.primeiro[1], v.primeiro[2], v.unidade_medida, coalesce(v.codigo_material_recebimento, v.codigo_material),
         coalesce(v.codigo_produto, 'M' || coalesce(v.codigo_material_recebimento, v.codigo_material))
    from entradas v
   where v.registro_efd in ('C100', 'C400', 'C500', 'D500')
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.geraregistroitem = 1
  union all
  -- exits
  select 3, v.primeiro[1], v.primeiro[2], v.unidade_medida, v.codigo_material, coalesce(v.codigo_produto, 'M' || v.codigo_material)
    from saidas v
   where v.registro_efd in ('C100', 'C400', 'C500', 'D100', 'D500')
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.geraregistroitem = 1
  union all
  -- record 1400: producer and supply entries of the state
  select 4, v.primeiro[1], v.primeiro[2], v.unidade_medida, v.codigo_material,
         coalesce(d.codigo_ipm, v.codigo_produto, 'M' || v.codigo_material)
    from produtores v
    left join lateral (select min(d.codigo_ipm) codigo_ipm
                         from dipam d
                        where d.codigo_empresa = v.codigo_empresa
                          and d.sequencial_categoria_entrada = v.categoria) d on true
   where :gera_bloco_1400 = 1
     and v.origem in ('FE', 'ES')
     and v.tipo_pecuarista not in ('A', 'C')
     and v.codigo_municipio in (select c.codigo_municipio_ibge from tresk_fin.cidade c where c.uf = v.uf_empresa)
  union all
  -- record 1400: CT-e exits whose service starts in the company's state
  select 5, v.primeiro[1], v.primeiro[2], v.unidade_medida, v.codigo_material,
         coalesce(d.codigo_ipm, v.codigo_produto, 'M' || v.codigo_material)
    from saidas v
    left join lateral (select min(d.codigo_ipm) codigo_ipm
                         from dipam d
                        where d.codigo_empresa = v.codigo_empresa
                          and d.sequencial_categoria_pedido = v.categoria) d on true
   where :gera_bloco_1400 = 1
     and v.registro_efd = 'D100'
     and v.situacao_nfe not in ('C', 'G')
     and v.cte_na_uf
  union all
  -- record 1400: freight exits collected in the company's state
  select 6, v.primeiro[1], v.primeiro[2], v.unidade_medida, v.codigo_material,
         coalesce(d.codigo_ipm, v.codigo_produto, 'M' || v.codigo_material)
    from saidas v
    left join lateral (select min(d.codigo_ipm) codigo_ipm
                         from dipam d
                        where d.codigo_empresa = v.codigo_empresa
                          and d.sequencial_categoria_pedido = v.categoria) d on true
   where :gera_bloco_1400 = 1
     and v.registro_efd = 'D100'
     and v.geraregistroitem = 1
     and v.situacao_nfe not in ('C', 'G')
     and v.frete_na_uf
  union all
  -- record 1105: the exits of the export invoices of the period
  select 7, v.id_nota_fiscal, v.id_item_nota, v.unidade_medida, v.codigo_material, coalesce(v.codigo_produto, 'M' || v.codigo_material)
    from tresk_mat.nota_saida ns
    join tresk_ven.pedido p on p.sequencial_pedido = ns.sequencial_pedido and p.situacao = 'F'
    join tresk_ven.container co on co.sequencial_pedido = p.sequencial_pedido
    join tresk_ven.invoice i on i.id_invoice = co.id_invoice
    join tresk_fis.apuracao_icms a on a.id_apuracao_icms = :id_apuracao_icms
    -- the view's rows of each exit of an invoice (planned apart, offset 0): joined whole, the
    -- planner could build every exit item of the view to keep the few of the invoices
   cross join lateral (select v.codigo_empresa, v.id_nota_fiscal, v.id_item_nota, v.unidade_medida, v.codigo_material,
                               v.codigo_produto
                          from tresk_fis.v_nota_saida_icms v
                         where v.sequencial_nota_saida = ns.sequencial_nota_saida offset 0) v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and ((a.utiliza_data_averbacao_1100 = 0 and i.data_bl between :data_inicial and :data_final)
          or (a.utiliza_data_averbacao_1100 = 1 and i.data_averbacao_sd between :data_inicial and :data_final))
  union all
  -- entries of the CIAP assets
  select 8, v.id_nota_fiscal, v.id_item_nota, v.unidade_medida, v.codigo_material, coalesce(v.codigo_produto, 'M' || v.codigo_material)
    from tresk_fis.v_nota_entrada_icms v
   where v.sequencial_item_entrada in (select sequencial_item_entrada from bens)
  union all
  -- entries with book observations for C197 (rate difference) ...
  select 9, v.primeiro[1], v.primeiro[2], v.unidade_medida, v.codigo_material, coalesce(v.codigo_produto, 'M' || v.codigo_material)
    from entradas v
    join tresk_fis.empresa e on e.codigo_empresa = v.codigo_empresa
   where e.gerar_registro_c197 = 1
     and v.registro_efd = 'C100'
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.com_diferencial
     and v.tem_observacao
--#include EletricidadeC197
  union all
  -- ... exits with book observations for C197 ...
  select 10, v.primeiro[1], v.primeiro[2], v.unidade_medida, v.codigo_material, coalesce(v.codigo_produto, 'M' || v.codigo_material)
    from saidas v
    join tresk_fis.empresa e on e.codigo_empresa = v.codigo_empresa
   where e.gerar_registro_c197 = 1
     and v.registro_efd = 'C100'
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.tem_observacao
  union all
  -- ... and entries and exits with book observations for D197
  select 11, v.primeiro[1], v.primeiro[2], v.unidade_medida, v.codigo_material, coalesce(v.codigo_produto, 'M' || v.codigo_material)
    from entradas v
    join tresk_fis.empresa e on e.codigo_empresa = v.codigo_empresa
   where e.gerar_registro_d197 = 1
     and v.registro_efd = 'D100'
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.tem_observacao
--#include DiferencialD1970200
  union all
  select 12, v.primeiro[1], v.primeiro[2], v.unidade_medida, v.codigo_material, coalesce(v.codigo_produto, 'M' || v.codigo_material)
    from saidas v
    join tresk_fis.empresa e on e.codigo_empresa = v.codigo_empresa
   where e.gerar_registro_d197 = 1
     and v.registro_efd = 'D100'
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.tem_observacao
--#include FundersulD1970200
