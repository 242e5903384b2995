-- The items the file names, one line per item code: the items of the period's documents and of
-- the documents that other records name, of the CIAP assets' entries and of the inventory and
-- production (keys 6 and 10). The register completes them. Where the layouts differ, the layout
-- folder holds its own fragment.
with bens as (
  select b.sequencial_item_entrada
    from tresk_fis.bem b
   where b.codigo_empresa
--#include EmpresasDoArquivo
     and (b.data_baixa is null or b.data_baixa between :data_inicial and :data_final)
     and exists (select 1
                   from tresk_fis.conta_corrente_ciap c
                  where c.id_bem = b.id_bem
                    and c.data_referencia between :data_inicial and :data_final)
),
entradas as (
  select v.codigo_empresa, v.id_nota_fiscal, v.id_item_nota, v.codigo_material, v.codigo_produto, v.descricao,
         v.unidade_medida, v.ncm, v.aliquota_icms, v.cest, v.registro_efd, v.cod_sit, v.geraregistroitem,
         v.situacao_nfe, v.origem, v.codigo_gia, v.categoria, v.id_entidade, v.codigo_municipio, v.uf_empresa,
         v.diferencial_aliquota_icms
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa
--#include EmpresasDoArquivo
     and v.data_saida_entrada between :data_inicial and :data_final
),
saidas as (
  select v.codigo_empresa, v.id_nota_fiscal, v.id_item_nota, v.codigo_material, v.codigo_produto, v.descricao,
         v.unidade_medida, v.ncm, v.aliquota_icms, v.cest, v.registro_efd, v.cod_sit, v.geraregistroitem,
         v.situacao_nfe, v.categoria, v.sequencial_nota_saida, v.uf_empresa, v.data_saida_entrada, v.valor_fundersul
    from tresk_fis.v_nota_saida_icms v
   where v.codigo_empresa
--#include EmpresasDoArquivo
     and v.data_emissao between :data_inicial and :data_final
),
dipam as (
  select l.codigo_empresa, d.sequencial_categoria_entrada, d.sequencial_categoria_pedido, d.codigo_ipm
    from tresk_fis.parametro_dipam d
    join tresk_fis.parametro_livros l on l.id_parametro_livro = d.id_parametro_livro
),
fontes as (
  -- farmer entries of the items of key 10 whose category has no DIPAM parameter
  select v.codigo_material, coalesce(cast(v.codigo_produto as text), 'M' || v.codigo_material) cod_item,
         v.descricao, v.unidade_medida unidade, v.ncm, v.aliquota_icms aliquota, v.cest
    from entradas v
    left join tresk_pec.pecuarista pc on pc.id_entidade = v.id_entidade
   where v.situacao_nfe not in ('C', 'G')
     and v.origem = 'FE'
     and v.codigo_gia is not null
     and coalesce(pc.tipo_pessoa, ' ') <> 'A'
     and cast(v.codigo_produto as text) in (select k.caracter from tresk.clausula_in k where k.chave = 10)
     and not exists (select 1 from dipam d
                      where d.codigo_empresa = v.codigo_empresa and d.sequencial_categoria_entrada = v.categoria)
  union all
--#include Itens0200Entradas
  union all
  -- exits
  select v.codigo_material, cast(v.codigo_produto as text), v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms, v.cest
    from saidas v
   where v.registro_efd in ('C100', 'C400', 'C500', 'D100', 'D500')
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.geraregistroitem = 1
  union all
  -- record 1400: entries of the company's state
  select v.codigo_material,
         coalesce(cast(d.codigo_ipm as text), cast(v.codigo_produto as text)),
         v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms, v.cest
    from entradas v
    left join tresk_pec.pecuarista pc on pc.id_entidade = v.id_entidade
    left join lateral (select min(d.codigo_ipm) codigo_ipm from dipam d
                        where d.codigo_empresa = v.codigo_empresa and d.sequencial_categoria_entrada = v.categoria) d on true
   where :gera_bloco_1400 = 1
     and v.situacao_nfe not in ('C', 'G')
     and v.origem = 'FE'
     and v.codigo_gia is not null
     and coalesce(pc.tipo_pessoa, 'J')
--#include Pecuaristas1400
     and v.codigo_municipio in (select c.codigo_municipio_ibge from tresk_fin.cidade c where c.uf = v.uf_empresa)
  union all
--#include Saidas1400Itens0200
  union all
  -- record 1105: the exits of the export invoices of the period
  select v.codigo_material, cast(v.codigo_produto as text), v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms, v.cest
    from tresk_fis.v_nota_saida_icms v
    join tresk_mat.nota_saida ns on ns.sequencial_nota_saida = v.sequencial_nota_saida
    join tresk_ven.pedido p on p.sequencial_pedido = ns.sequencial_pedido and p.situacao = 'F'
    join tresk_ven.container co on co.sequencial_pedido = p.sequencial_pedido
    join tresk_ven.invoice i on i.id_invoice = co.id_invoice
    join tresk_fis.apuracao_icms a on a.id_apuracao_icms = :id_apuracao_icms
   where v.codigo_empresa
--#include EmpresasDoArquivo
     and v.cod_sit not in ('02', '03', '04', '05')
     and ((coalesce(a.utiliza_data_averbacao_1100, 0) = 0 and i.data_bl between :data_inicial and :data_final)
          or (a.utiliza_data_averbacao_1100 = 1 and i.data_averbacao_sd between :data_inicial and :data_final))
  union all
  -- entries of the CIAP assets
  select v.codigo_material, coalesce(cast(v.codigo_produto as text), 'M' || v.codigo_material),
         v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms, v.cest
    from tresk_fis.v_nota_entrada_icms v
   where v.sequencial_item_entrada in (select sequencial_item_entrada from bens)
--#include Itens0200C197
  union all
  -- materials of key 6
  select m.codigo_material, 'M' || m.codigo_material, m.nome, m.codigo_unidade_medida,
         lpad(tresk.so_numero(coalesce(cf.codigo_ncm, m.codigo_ncm)), 8, '0'), trunc(m.aliquota_icms_interno, 2), m.codigo_cest
    from tresk_mat.material m
    left join tresk_fis.classificacao_fiscal cf on cf.id_classificacao_fiscal = m.id_classificacao_fiscal
   where m.codigo_material in (select k.numero from tresk.clausula_in k where k.chave = 6)
--#include MateriaisE113Itens0200
  union all
  -- products of key 10: the principal products of goods
  select m.codigo_material, cast(p.codigo_produto as text), m.nome, m.codigo_unidade_medida,
         lpad(tresk.so_numero(p.codigo_ncm), 8, '0'), trunc(m.aliquota_icms_interno, 2), m.codigo_cest
    from tresk_ven.produto p
    join tresk_mat.material m on m.codigo_material = p.codigo_material
   where m.tipo_material = 'P'
     and p.principal = 1
     and cast(p.codigo_produto as text) in (select k.caracter from tresk.clausula_in k where k.chave = 10)
),
--#include ItensCompletos0200
         f.codigo_material,
--#include Itens0200GeneroCest
    -- each source row once: the joins below read a row per distinct item, not per document item
    from (select distinct * from fontes) f
    left join tresk_mat.material m on m.codigo_material = f.codigo_material
    left join tresk_ven.produto p on p.codigo_material = m.codigo_material and p.principal = 1
    left join tresk_fis.tipo_item_efd t on t.id_tipo_item_efd = m.id_tipo_item_efd
    left join tresk_fis.classificacao_fiscal cf on cf.id_classificacao_fiscal = m.id_classificacao_fiscal
    left join tresk_fis.genero_item g on g.id_genero_item = m.id_genero_item
   where f.cod_item is not null
),
-- one group of derived values per item code; its NCM the highest of the group's rows
grupos as (
  select c.cod_item, c.descricao, c.codigo_barra, c.unidade, c.tipo_item, c.codigo_ex_ipi, c.ncm_produto, c.codigo_lst,
         c.aliquota, c.codigo_material, c.genero, c.cest, max(c.ncm) ncm,
         row_number() over (partition by c.cod_item order by c.codigo_material, c.descricao) ordem
    from completos c
   group by c.cod_item, c.descricao, c.codigo_barra, c.unidade, c.tipo_item, c.codigo_ex_ipi, c.ncm_produto,
            c.codigo_lst, c.aliquota, c.codigo_material, c.genero, c.cest
)
select /*PRG# 8819*/ '0200' reg,
       g.cod_item,
       coalesce(substr(trim(tresk.tira_acento(translate(g.descricao, chr(13) || chr(10) || chr(9), ''))), 1, 250), ' ') descr_item,
       coalesce(substr(tresk.retira_espacos(g.codigo_barra), 1, 250), ' ') cod_barra,
       ' ' cod_ant_item,
       coalesce(substr(tresk.retira_espacos(g.unidade), 1, 6), ' ') unid_inv,
       g.tipo_item,
       coalesce(nullif(substr(trim(replace(replace(
                  case when g.ncm is null and g.tipo_item not in ('07', '08', '09', '10', '99')
                       then 'I' || coalesce(cast(g.codigo_material as text), tresk.tira_acento(g.descricao))
                       else to_char(cast(nullif(tresk.so_numero(g.ncm), '') as numeric), 'FM00000000')
                  end, '.', ''), ' ', '')), 1, 8), '99999999'), ' ') cod_ncm,
       coalesce(substr(g.codigo_ex_ipi, 1, 3), ' ') ex_ipi,
--#include Registro0200CodGen
       coalesce(substr(g.codigo_lst, 1, 4), ' ') cod_lst,
       coalesce(replace(to_char(trunc(g.aliquota, 2), 'FM9999999999999990.00'), '.', ','), ' ') aliq_icms,
--#include Cest0200
       g.codigo_material,
--#include ColunasFinais0200
  from grupos g
 where g.ordem = 1
 order by g.cod_item collate "C"
