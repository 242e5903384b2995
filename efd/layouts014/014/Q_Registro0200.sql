-- Layout 014: no electricity branch; the unit is the material's own; a CEST of
-- 9999999 is written; the D197 items are those with a rate difference or a FUNDERSUL value.
-- The items the file uses, one line per item code: the items of the period's documents, of
-- the documents of records 1400 and 1105, of the CIAP assets' entries, of the documents whose
-- book observations give C197/D197 lines, and of the inventory (keys 6 and 10). The first
-- source row of an item code (in the order of the sources, then by document) gives the
-- document's values and the material; the registry completes them.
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
entradas as (
  -- only the columns the sources read: the view's other columns cost per row
  select v.codigo_empresa, v.id_nota_fiscal, v.id_item_nota, v.codigo_material, v.codigo_produto, v.descricao,
         v.unidade_medida, v.ncm, v.aliquota_icms, v.cest, v.gtin, v.registro_efd, v.cod_sit, v.geraregistroitem,
         v.situacao_nfe, v.origem, v.categoria, v.id_propriedade_rural, v.id_entidade, v.codigo_gia_dest,
         v.codigo_municipio, v.uf_empresa, v.diferencial_aliquota_icms, v.nota_energia_eletrica,
         v.observacao_livro_fiscal
    from pg_temp.efd_nota_entrada v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between :data_inicial and :data_final
),
saidas as (
  select v.codigo_empresa, v.id_nota_fiscal, v.id_item_nota, v.codigo_material, v.codigo_produto, v.descricao,
         v.unidade_medida, v.ncm, v.aliquota_icms, v.cest, v.gtin, v.registro_efd, v.cod_sit, v.geraregistroitem,
         v.situacao_nfe, v.categoria, v.sequencial_nota_saida, v.uf_empresa, v.valor_fundersul
    from pg_temp.efd_nota_saida v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between :data_inicial and :data_final
),
-- The DIPAM code of a category in the book parameters of the document's company.
dipam as (
  select l.codigo_empresa, d.sequencial_categoria_entrada, d.sequencial_categoria_pedido, d.codigo_ipm
    from tresk_fis.parametro_dipam d
    join tresk_fis.parametro_livros l on l.id_parametro_livro = d.id_parametro_livro
),
-- Producer entries with a GIA city code, with the farmer's person type ('J' without a farmer row).
produtores as (
  select v.*, coalesce(pc.tipo_pessoa, 'J') tipo_pecuarista
    from entradas v
    left join tresk_pec.propriedade_rural r on r.id_propriedade_rural = v.id_propriedade_rural
    left join tresk_fin.cep ce on ce.cep = r.cep
    left join tresk_fin.cidade c on c.id_cidade = ce.codigo_cidade
    left join lateral (select p.tipo_pessoa
                         from tresk_pec.pecuarista p
                        where p.id_entidade = v.id_entidade
                        order by p.id_pecuarista
                        limit 1) pc on true
   where v.situacao_nfe not in ('C', 'G')
     and coalesce(c.codigo_gia, v.codigo_gia_dest) is not null
),
fontes as (
  -- producer entries of the items of key 10 whose category has no DIPAM code
  select 1 selecao, v.id_nota_fiscal ordem, v.id_item_nota item, v.codigo_material,
         coalesce(v.codigo_produto, 'M' || v.codigo_material) cod_item,
         v.descricao, v.unidade_medida unidade, v.ncm, v.aliquota_icms aliquota, v.cest
    from produtores v
   where v.origem = 'FE'
     and v.tipo_pecuarista <> 'A'
     and v.codigo_produto in (select trim(k.caracter) from tresk.clausula_in k where k.chave = 10)
     and not exists (select 1 from dipam d
                      where d.codigo_empresa = v.codigo_empresa
                        and d.sequencial_categoria_entrada = v.categoria
                        and d.codigo_ipm is not null)
  union all
  -- entries (an item of a livestock species is its receiving material)
  select 2, v.id_nota_fiscal, v.id_item_nota, coalesce(eg.codigo_material_recebimento, v.codigo_material),
         coalesce(v.codigo_produto, 'M' || coalesce(eg.codigo_material_recebimento, v.codigo_material)),
         v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms, v.cest
    from entradas v
    left join tresk_pec.item_especie_nota ien on ien.id_item_nota = v.id_item_nota
    left join tresk_pec.especie_gado eg on eg.id_especie_gado = ien.id_especie_gado
   where v.registro_efd in ('C100', 'C400', 'C500', 'D500')
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.geraregistroitem = 1
  union all
  -- exits
  select 3, v.id_nota_fiscal, v.id_item_nota, v.codigo_material, coalesce(v.codigo_produto, 'M' || v.codigo_material),
         v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms, v.cest
    from saidas v
   where v.registro_efd in ('C100', 'C400', 'C500', 'D100', 'D500')
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.geraregistroitem = 1
  union all
  -- record 1400: producer and supply entries of the state
  select 4, v.id_nota_fiscal, v.id_item_nota, v.codigo_material,
         coalesce(d.codigo_ipm, v.codigo_produto, 'M' || v.codigo_material),
         v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms, v.cest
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
  select 5, v.id_nota_fiscal, v.id_item_nota, v.codigo_material,
         coalesce(d.codigo_ipm, v.codigo_produto, 'M' || v.codigo_material),
         v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms, v.cest
    from saidas v
    join tresk_fis.cte t on t.sequencial_nota_saida = v.sequencial_nota_saida
    join tresk_fin.cidade c on c.id_cidade = t.id_cidade_inicio_prestacao
    left join lateral (select min(d.codigo_ipm) codigo_ipm
                         from dipam d
                        where d.codigo_empresa = v.codigo_empresa
                          and d.sequencial_categoria_pedido = v.categoria) d on true
   where :gera_bloco_1400 = 1
     and v.registro_efd = 'D100'
     and v.situacao_nfe not in ('C', 'G')
     and coalesce(t.situacao, 'A') not in ('C', 'G')
     and c.uf = v.uf_empresa
  union all
  -- record 1400: freight exits collected in the company's state
  select 6, v.id_nota_fiscal, v.id_item_nota, v.codigo_material,
         coalesce(d.codigo_ipm, v.codigo_produto, 'M' || v.codigo_material),
         v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms, v.cest
    from saidas v
    join tresk_pec.frete_ctrc fr on fr.sequencial_nota_saida_frete = v.sequencial_nota_saida
    join tresk_fin.cidade c on c.id_cidade = fr.id_cidade_coleta
    left join lateral (select min(d.codigo_ipm) codigo_ipm
                         from dipam d
                        where d.codigo_empresa = v.codigo_empresa
                          and d.sequencial_categoria_pedido = v.categoria) d on true
   where :gera_bloco_1400 = 1
     and v.registro_efd = 'D100'
     and v.geraregistroitem = 1
     and v.situacao_nfe not in ('C', 'G')
     and c.uf = v.uf_empresa
  union all
  -- record 1105: the exits of the export invoices of the period
  select 7, v.id_nota_fiscal, v.id_item_nota, v.codigo_material, coalesce(v.codigo_produto, 'M' || v.codigo_material),
         v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms, v.cest
    from tresk_fis.v_nota_saida_icms v
    join tresk_mat.nota_saida ns on ns.sequencial_nota_saida = v.sequencial_nota_saida
    join tresk_ven.pedido p on p.sequencial_pedido = ns.sequencial_pedido and p.situacao = 'F'
    join tresk_ven.container co on co.sequencial_pedido = p.sequencial_pedido
    join tresk_ven.invoice i on i.id_invoice = co.id_invoice
    join tresk_fis.apuracao_icms a on a.id_apuracao_icms = :id_apuracao_icms
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and ((a.utiliza_data_averbacao_1100 = 0 and i.data_bl between :data_inicial and :data_final)
          or (a.utiliza_data_averbacao_1100 = 1 and i.data_averbacao_sd between :data_inicial and :data_final))
  union all
  -- entries of the CIAP assets
  select 8, v.id_nota_fiscal, v.id_item_nota, v.codigo_material, coalesce(v.codigo_produto, 'M' || v.codigo_material),
         v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms, v.cest
    from tresk_fis.v_nota_entrada_icms v
   where v.sequencial_item_entrada in (select sequencial_item_entrada from bens)
  union all
  -- entries with book observations for C197 (rate difference) ...
  select 9, v.id_nota_fiscal, v.id_item_nota, v.codigo_material, coalesce(v.codigo_produto, 'M' || v.codigo_material),
         v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms, v.cest
    from entradas v
    join tresk_fis.empresa e on e.codigo_empresa = v.codigo_empresa
   where e.gerar_registro_c197 = 1
     and v.registro_efd = 'C100'
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.diferencial_aliquota_icms > 0
     and exists (select 1 from tresk_fis.observacao_livro o
                  where o.id_nota_fiscal = v.id_nota_fiscal and o.descricao is not null)
  union all
  -- ... exits with book observations for C197 ...
  select 10, v.id_nota_fiscal, v.id_item_nota, v.codigo_material, coalesce(v.codigo_produto, 'M' || v.codigo_material),
         v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms, v.cest
    from saidas v
    join tresk_fis.empresa e on e.codigo_empresa = v.codigo_empresa
   where e.gerar_registro_c197 = 1
     and v.registro_efd = 'C100'
     and v.cod_sit not in ('02', '03', '04', '05')
     and exists (select 1 from tresk_fis.observacao_livro o
                  where o.id_nota_fiscal = v.id_nota_fiscal and o.descricao is not null)
  union all
  -- ... and entries and exits with book observations for D197
  select 11, v.id_nota_fiscal, v.id_item_nota, v.codigo_material, coalesce(v.codigo_produto, 'M' || v.codigo_material),
         v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms, v.cest
    from entradas v
    join tresk_fis.empresa e on e.codigo_empresa = v.codigo_empresa
   where e.gerar_registro_d197 = 1
     and v.registro_efd = 'D100'
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.diferencial_aliquota_icms > 0
     and exists (select 1 from tresk_fis.observacao_livro o
                  where o.id_nota_fiscal = v.id_nota_fiscal and o.descricao is not null)
  union all
  select 12, v.id_nota_fiscal, v.id_item_nota, v.codigo_material, coalesce(v.codigo_produto, 'M' || v.codigo_material),
         v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms, v.cest
    from saidas v
    join tresk_fis.empresa e on e.codigo_empresa = v.codigo_empresa
   where e.gerar_registro_d197 = 1
     and v.registro_efd = 'D100'
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.valor_fundersul > 0
     and exists (select 1 from tresk_fis.observacao_livro o
                  where o.id_nota_fiscal = v.id_nota_fiscal and o.descricao is not null)
  union all
  -- inventory materials (key 6)
  select 13, m.codigo_material, 0, m.codigo_material, 'M' || m.codigo_material,
         m.nome, m.codigo_unidade_medida, m.codigo_ncm, trunc(m.aliquota_icms_interno, 2), m.codigo_cest
    from tresk_mat.material m
   where m.codigo_material in (select k.numero from tresk.clausula_in k where k.chave = 6)
  union all
  -- inventory products (key 10): main products of goods
  select 14, m.codigo_material, 0, m.codigo_material, p.codigo_produto,
         m.nome, m.codigo_unidade_medida, p.codigo_ncm, trunc(m.aliquota_icms_interno, 2), m.codigo_cest
    from tresk_ven.produto p
    join tresk_mat.material m on m.codigo_material = p.codigo_material
   where m.tipo_material = 'P'
     and p.principal = 1
     and p.codigo_produto in (select trim(k.caracter) from tresk.clausula_in k where k.chave = 10)
),
itens as (
  select f.*
    from (select f.*, row_number() over (partition by f.cod_item order by f.selecao, f.ordem, f.item) primeira
            from fontes f) f
   where f.primeira = 1
),
completos as (
  select i.cod_item,
         i.codigo_material,
         coalesce(p.descricao, m.nome, i.descricao) descricao,
         p.codigo_barra,
         m.codigo_unidade_medida unidade,
         coalesce(t.codigo_tipo_efd, case when p.sequencial_produto is null then '07' else '04' end) tipo_item,
         tresk.so_numero(coalesce(nullif(trim(i.ncm), ''), p.codigo_ncm, m.codigo_ncm)) ncm,
         m.codigo_ex_ipi,
         g.codigo codigo_genero,
         m.codigo_lst,
         coalesce(m.aliquota_icms_interno, i.aliquota) aliquota,
         i.cest
    from itens i
    left join tresk_mat.material m on m.codigo_material = i.codigo_material
    left join tresk_ven.produto p on p.codigo_material = m.codigo_material and p.principal = 1
    left join tresk_fis.tipo_item_efd t on t.id_tipo_item_efd = m.id_tipo_item_efd
    left join tresk_fis.genero_item g on g.id_genero_item = m.id_genero_item
)
select '0200' reg,
       c.cod_item,
       coalesce(substr(trim(tresk.tira_acento(translate(c.descricao, chr(13) || chr(10) || chr(9), ''))), 1, 250), ' ') descr_item,
       coalesce(substr(tresk.retira_espacos(c.codigo_barra), 1, 250), ' ') cod_barra,
       ' ' cod_ant_item,
       coalesce(substr(tresk.retira_espacos(c.unidade), 1, 6), ' ') unid_inv,
       c.tipo_item,
       coalesce(nullif(substr(trim(replace(replace(
                  case when c.ncm is not null then lpad(c.ncm, 8, '0')
                       when c.tipo_item not in ('07', '08', '09', '10', '99')
                       then 'I' || coalesce(cast(c.codigo_material as text), tresk.tira_acento(c.descricao))
                  end, '.', ''), ' ', '')), 1, 8), '99999999'), ' ') cod_ncm,
       coalesce(substr(c.codigo_ex_ipi, 1, 3), ' ') ex_ipi,
       coalesce(substr(coalesce(c.codigo_genero, substr(lpad(c.ncm, 8, '0'), 1, 2)), 1, 2), ' ') cod_gen,
       coalesce(substr(c.codigo_lst, 1, 4), ' ') cod_lst,
       coalesce(replace(to_char(trunc(c.aliquota, 2), 'FM9999999999999990.00'), '.', ','), ' ') aliq_icms,
       coalesce(case when (select x.inicio_vigencia_codigo_cest from tresk.config_tresk x) <= :data_inicial
                     then nullif(replace(c.cest, '.', ''), '') end, ' ') cest,
       c.codigo_material
  from completos c
 order by c.cod_item collate "C"
