-- The items of the period's documents (exits as products, entries as materials) and of the
-- inventory (key 10), one row per item code.
with itens as (
  -- consumer sales
--#include ItensDaNota0200
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
--#include ProdutoDoItem0200
   where n.tipo_documento = 1 and c.livro_fiscal = 1 and c.efd_registro0200 = 1 and c.efd_registroc321 = 1
     and coalesce(n.situacao, ' ') not in ('C', 'G')
     and cast(i.codigo_natureza_operacao as text) like '5%' and i.total_item > 0
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
  union all
--#include ItensDaNota0200
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
    left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = c.id_modelo_documento_efd
--#include ProdutoDoItem0200
--#include SaidasDoLivro0200
  union all
  -- the exits of the export orders whose bill of lading falls in the period
--#include ItensDaNota0200
    join tresk_mat.nota_saida s on s.id_nota_fiscal = n.id_nota_fiscal
--#include ProdutoDoItem0200
   where n.tipo_documento = 1
     and coalesce(n.situacao, ' ') not in ('C', 'G')
     and exists (select 1
                   from tresk_ven.container ct
                   join tresk_ven.invoice v on v.id_invoice = ct.id_invoice
                   join tresk_ven.ordem_venda o on o.id_ordem_venda = v.id_ordem_venda
                   left join tresk_ven.pedido pd on pd.sequencial_pedido = ct.sequencial_pedido
                  where ct.sequencial_pedido = s.sequencial_pedido
                    and v.data_bl between cast(:data_inicial as date) and cast(:data_final as date)
                    and case when cast(:cod_ver as text) = '002'
                             then o.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
                             else pd.situacao = 'F'
                                  and pd.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1) end)
  union all
  select coalesce('M' || mt.codigo_material, 'M' || i.codigo_produto),
         coalesce(mt.nome, i.descricao), null,
         coalesce(mt.codigo_unidade_medida, i.unidade_medida),
         case when n.origem = 'FE' and c.nota_complemento = 1 and cast(:cod_ver as text) <> '002' then '99'
              when n.origem = 'FE' then '01' else '07' end,
         mt.id_tipo_item_efd,
         coalesce(nullif(i.ncm, ''), cf.codigo_ncm, mt.codigo_ncm,
                  (select case when cast(:cod_ver as text) = '002' then max(px.codigo_ncm)
                               else lpad(tresk.retira_espacos(replace(max(px.codigo_ncm), '.', '')), 8, '0') end
                     from tresk_ven.produto px where px.codigo_material = mt.codigo_material)),
         mt.codigo_ex_ipi,
         mt.id_genero_item, mt.codigo_lst, i.aliquota_icms, mt.codigo_material
    from tresk_nfe.nota_fiscal n
    join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
    join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
    left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = c.id_modelo_documento_efd
    left join tresk_mat.material mt on mt.codigo_material = i.codigo_material
    left join tresk_fis.classificacao_fiscal cf on cf.id_classificacao_fiscal = mt.id_classificacao_fiscal
   where n.tipo_documento = 0 and c.livro_fiscal = 1 and c.efd_registro0200 = 1 and c.efd_registroc100 = 1
--#include EntradasComItens
--#include DataDaEntrada
  union all
  select 'P' || p.codigo_produto, p.descricao, p.codigo_barra, mt.codigo_unidade_medida, '04',
         mt.id_tipo_item_efd, coalesce(p.codigo_ncm, mt.codigo_ncm), mt.codigo_ex_ipi, mt.id_genero_item,
         mt.codigo_lst, mt.aliquota_icms_interno, mt.codigo_material
    from tresk.clausula_in k
    join tresk_ven.produto p on 'P' || p.codigo_produto = k.caracter
    join tresk_mat.material mt on mt.codigo_material = p.codigo_material
   where k.chave = 10
  union all
  select 'M' || mt.codigo_material, mt.nome, null, mt.codigo_unidade_medida, '07',
         mt.id_tipo_item_efd, mt.codigo_ncm, mt.codigo_ex_ipi, mt.id_genero_item, mt.codigo_lst,
         mt.aliquota_icms_interno, mt.codigo_material
    from tresk.clausula_in k
    join tresk_mat.material mt on 'M' || mt.codigo_material = k.caracter
   where k.chave = 10
  union all
  -- the transport service of the transport notes without items
  select 'SERVICO TRANSPORTE', 'SERVICO TRANSPORTE', null, 'UN', '09', null, null, null, null, null, null, null
   where exists (select 1
                   from tresk_mat.nota_saida s
                   join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = s.sequencial_categoria_pedido
                   left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = c.id_modelo_documento_efd
                  where c.efd_registrod100 = 1 and c.efd_registrod110 = 1 and c.efd_registro0200 = 1
                    and trim(m.codigo) = '07'
                    and not exists (select 1 from tresk_mat.item_nota_servico x
                                     where x.sequencial_nota_saida = s.sequencial_nota_saida)
                    and s.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
                    and s.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
                 union all
                 select 1
                   from tresk_mat.nota_entrada e
                   join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = e.sequencial_categoria_entrada
                   left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = c.id_modelo_documento_efd
                  where c.efd_registrod100 = 1 and c.efd_registrod110 = 1 and c.efd_registro0200 = 1
                    and trim(m.codigo) = '07'
                    and not exists (select 1 from tresk_mat.item_entrada x
                                     where x.sequencial_nota_entrada = e.sequencial_nota_entrada)
                    and e.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
                    and e.data_livro between cast(:data_inicial as date) and cast(:data_final as date))
  union all
  -- layout 003: the materials of the fixed assets with a CIAP entry in the period
  select 'M' || mt.codigo_material, mt.nome, null, mt.codigo_unidade_medida, '04',
         mt.id_tipo_item_efd, coalesce(cf.codigo_ncm, mt.codigo_ncm), mt.codigo_ex_ipi, mt.id_genero_item, mt.codigo_lst,
         mt.aliquota_icms_interno, mt.codigo_material
    from tresk_fis.bem b
    join tresk_mat.item_entrada ie on ie.sequencial_item_entrada = b.sequencial_item_entrada
    join tresk_mat.material mt on mt.codigo_material = ie.codigo_material
    left join tresk_fis.classificacao_fiscal cf on cf.id_classificacao_fiscal = mt.id_classificacao_fiscal
   where cast(:cod_ver as text) <> '002'
     and b.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and exists (select 1 from tresk_fis.conta_corrente_ciap cc
                  where cc.id_bem = b.id_bem
                    and cc.data_referencia between cast(:data_inicial as date) and cast(:data_final as date))
     and not coalesce(b.data_baixa between cast(:data_inicial as date) and cast(:data_final as date), false)
),
agrupados as (
  select cod_item, min(descr_item) descr_item, min(cod_barra) cod_barra, min(unid_inv) unid_inv,
         min(tipo_padrao) tipo_padrao, min(id_tipo_item_efd) id_tipo_item_efd, max(ncm) ncm, min(ex_ipi) ex_ipi,
         min(id_genero_item) id_genero_item, min(cod_lst) cod_lst, max(aliquota_icms) aliquota_icms,
         min(codigo_material) codigo_material
    from itens group by cod_item
)
select /*PRG# 8424*/ '0200' reg,
       a.cod_item,
       case when cast(:cod_ver as text) = '002' then trim(a.descr_item) else tresk.retira_espacos(a.descr_item) end descr_item,
       a.cod_barra,
       trim(a.unid_inv) unid_inv,
       coalesce(t.codigo_tipo_efd, a.tipo_padrao) tipo_item,
       case when nullif(replace(a.ncm, '.', ''), '') is not null
            then lpad(replace(a.ncm, '.', ''), 8, '0') end cod_ncm,
       a.ex_ipi,
       case when a.cod_item = 'SERVICO TRANSPORTE' then '00' else g.codigo end cod_gen,
       a.cod_lst,
       case when a.cod_item = 'SERVICO TRANSPORTE' then '0'
            else replace(to_char(trunc(coalesce(a.aliquota_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') end aliq_icms,
       a.codigo_material
  from agrupados a
  left join tresk_fis.tipo_item_efd t on t.id_tipo_item_efd = a.id_tipo_item_efd
  left join tresk_fis.genero_item g on g.id_genero_item = a.id_genero_item
 order by a.cod_item collate "C"
