-- The items of the period's documents, of the inventory (key 10) and of the CIAP goods, one row
-- per item code; the codes are those that the item records of blocks C, D, G, H and 1 carry.
with itens as (
  select case when coalesce(mp.tipo_material, mi.tipo_material) = 'P' then i.codigo_produto
              when coalesce(mp.tipo_material, mi.tipo_material) in ('M', 'S')
                then case when i.codigo_produto like 'M%' then i.codigo_produto
                          else 'M' || coalesce(mp.codigo_material, mi.codigo_material) end
              else coalesce(p.codigo_produto, i.codigo_produto || '-' || i.id_item_nota) end cod_item,
         coalesce(p.descricao, i.descricao) descr_item, p.codigo_barra cod_barra,
         case when nvl_unid.u is null then i.unidade_medida else nvl_unid.u end unid_inv,
         case when p.sequencial_produto is not null then '04' when n.origem = 'FE' then '01' else '07' end tipo_padrao,
         coalesce(mp.id_tipo_item_efd, mi.id_tipo_item_efd) id_tipo_item_efd,
         coalesce(nullif(trim(i.ncm), ''), p.codigo_ncm) ncm,
         coalesce(mp.codigo_ex_ipi, mi.codigo_ex_ipi) ex_ipi,
         coalesce(mp.id_genero_item, mi.id_genero_item) id_genero_item,
         coalesce(mp.codigo_lst, mi.codigo_lst) cod_lst, i.aliquota_icms,
         coalesce(mp.codigo_material, mi.codigo_material) codigo_material
    from tresk_nfe.nota_fiscal n
    join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
    left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = c.id_modelo_documento_efd
--#include MaterialDoItem0200
--#include SaidasDoLivro0200
  union all
  select case when n.origem = 'FE'
                then case when i.codigo_produto like 'E%' then i.codigo_produto else 'E' || i.codigo_produto end
              when mi.tipo_material in ('M', 'S')
                then case when i.codigo_produto like 'M%' then i.codigo_produto else 'M' || mi.codigo_material end
              when mi.tipo_material = 'P' then i.codigo_produto
              else coalesce('M' || pe.codigo_material, i.codigo_produto) end,
         coalesce(mi.nome, i.descricao), null,
         coalesce(i.unidade_medida, mi.codigo_unidade_medida),
         case when n.origem = 'FE' and c.nota_complemento = 1 then '99' when n.origem = 'FE' then '01' else '07' end,
         mi.id_tipo_item_efd,
         coalesce(nullif(trim(i.ncm), ''), mi.codigo_ncm,
                  (select max(pp.codigo_ncm) from tresk_ven.produto pp where pp.codigo_material = mi.codigo_material)),
         mi.codigo_ex_ipi, mi.id_genero_item, mi.codigo_lst, i.aliquota_icms, mi.codigo_material
    from tresk_nfe.nota_fiscal n
    join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
    join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
    left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = c.id_modelo_documento_efd
    left join tresk_mat.material mi on mi.codigo_material = i.codigo_material
    left join tresk_ven.produto pe on pe.codigo_produto = i.codigo_produto
   where n.tipo_documento = 0 and c.livro_fiscal = 1 and c.efd_registro0200 = 1 and c.efd_registroc100 = 1
--#include EntradasComItens
     and greatest(n.data_saida_entrada, n.data_emissao) between cast(:data_inicial as date) and cast(:data_final as date)
  union all
  select p.codigo_produto, p.descricao, p.codigo_barra, mt.codigo_unidade_medida, '04',
         mt.id_tipo_item_efd, p.codigo_ncm, mt.codigo_ex_ipi, mt.id_genero_item,
         mt.codigo_lst, mt.aliquota_icms_interno, mt.codigo_material
    from tresk.clausula_in k
    join tresk_ven.produto p on p.codigo_produto = k.caracter and p.principal = 1
    join tresk_mat.material mt on mt.codigo_material = p.codigo_material and mt.tipo_material = 'P'
   where k.chave = 10
  union all
  select 'M' || mt.codigo_material, mt.nome, null, mt.codigo_unidade_medida, '07',
         mt.id_tipo_item_efd, mt.codigo_ncm, mt.codigo_ex_ipi, mt.id_genero_item, mt.codigo_lst,
         mt.aliquota_icms_interno, mt.codigo_material
    from tresk.clausula_in k
    join tresk_mat.material mt on 'M' || mt.codigo_material = k.caracter and mt.tipo_material = 'M'
   where k.chave = 10
  union all
  -- consumer-note items (C321)
--#include ColunasDoItem0200
--#include ItensDaSaida0200
   where n.tipo_documento = 1 and c.livro_fiscal = 1 and c.efd_registro0200 = 1 and c.efd_registroc321 = 1
     and cast(i.codigo_natureza_operacao as text) like '5%' and i.total_item > 0
--#include SaidaEscrituradaNoPeriodo
  union all
  -- fiscal-printer items (C470)
--#include ColunasDoItem0200
--#include ItensDaSaida0200
   where n.tipo_documento = 1 and c.livro_fiscal = 1 and c.efd_registro0200 = 1 and c.efd_registroc400 = 1
     and i.total_item > 0
--#include SaidaEscrituradaNoPeriodo
  union all
  -- exported items (1105): exit notes of finished orders whose container's invoice was shipped in the period
--#include ColunasDoItem0200
    from tresk_nfe.nota_fiscal n
    join tresk_mat.nota_saida s on s.id_nota_fiscal = n.id_nota_fiscal
    join tresk_ven.pedido pd on pd.sequencial_pedido = s.sequencial_pedido and pd.situacao = 'F'
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria and c.efd_registro0200 = 1
    join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
--#include MaterialDoItem0200
   where n.tipo_documento = 1
     and case when n.situacao = 'C' then '02' when n.situacao = 'G' and n.emitente = 0 then '04'
              when n.finalidade_emissao = 2 then '06' else '00' end not in ('02', '03', '04', '05')
     and s.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and exists (select 1 from tresk_ven.container ct
                   join tresk_ven.invoice iv on iv.id_invoice = ct.id_invoice
                  where ct.sequencial_pedido = pd.sequencial_pedido
                    and iv.data_bl between cast(:data_inicial as date) and cast(:data_final as date))
  union all
  -- record 1400: livestock bought from exempt producers of Mato Grosso
  select case when i.codigo_produto like 'E%' then i.codigo_produto else 'E' || i.codigo_produto end,
         coalesce(mi.nome, i.descricao), null,
         coalesce(i.unidade_medida, mi.codigo_unidade_medida),
         case when c.nota_complemento = 1 then '99' else '01' end,
         mi.id_tipo_item_efd,
         coalesce(nullif(trim(i.ncm), ''), mi.codigo_ncm,
                  (select max(pp.codigo_ncm) from tresk_ven.produto pp where pp.codigo_material = mi.codigo_material)),
         mi.codigo_ex_ipi, mi.id_genero_item, mi.codigo_lst, i.aliquota_icms, mi.codigo_material
    from tresk_nfe.nota_fiscal n
    join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
    join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
    left join tresk_mat.material mi on mi.codigo_material = i.codigo_material
   where n.tipo_documento = 0 and n.origem = 'FE' and n.inscricao_estadual_dest = 'ISENTO' and n.uf_dest = 'MT'
     and c.livro_fiscal = 1 and c.efd_registro0200 = 1 and c.efd_registro1400 = 1
     and case when n.situacao = 'C' then '02' when n.situacao = 'G' and n.emitente = 0 then '04'
              when n.finalidade_emissao = 2 then '06' else '00' end not in ('02', '03', '04', '05')
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and greatest(n.data_saida_entrada, n.data_emissao) between cast(:data_inicial as date) and cast(:data_final as date)
  union all
  -- record 1400: freight collected in Mato Grosso
  select 'SERVICO TRANSPORTE', 'SERVICO TRANSPORTE', null, 'UN', '09', null, null, null, null, null, 0, null
   where exists (select 1 from tresk_mat.nota_saida s
--#include FretesColetadosEmMT
                    and s.data_emissao between cast(:data_inicial as date) and cast(:data_final as date))
  union all
  -- transport notes without items (D110)
  select 'SERVICO TRANSPORTE', 'SERVICO TRANSPORTE', null, 'UN', '09', null, null, null, null, null, 0, null
   where exists (select 1 from tresk_mat.nota_saida s
                   join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = s.sequencial_categoria_pedido
                   left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = c.id_modelo_documento_efd
                  where c.livro_fiscal = 1 and c.efd_registro0200 = 1 and c.efd_registrod100 = 1 and c.efd_registrod110 = 1
                    and trim(m.codigo) = '07'
                    and coalesce(s.situacao, ' ') not in ('C', 'G')
                    and not exists (select 1 from tresk_mat.item_nota_servico x where x.sequencial_nota_saida = s.sequencial_nota_saida)
                    and s.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
                    and s.data_emissao between cast(:data_inicial as date) and cast(:data_final as date))
      or exists (select 1 from tresk_mat.nota_entrada e
                   join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = e.sequencial_categoria_entrada
                   left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = c.id_modelo_documento_efd
                  where c.livro_fiscal = 1 and c.efd_registro0200 = 1 and c.efd_registrod100 = 1 and c.efd_registrod110 = 1
                    and trim(m.codigo) = '07'
                    and coalesce(e.situacao, ' ') not in ('C', 'G')
                    and not exists (select 1 from tresk_mat.item_entrada x where x.sequencial_nota_entrada = e.sequencial_nota_entrada)
                    and e.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
                    and e.data_livro between cast(:data_inicial as date) and cast(:data_final as date))
  union all
  -- the materials of the CIAP goods of the period
  select coalesce(case when mt.tipo_material = 'P' then pr.codigo_produto end, 'M' || mt.codigo_material),
         coalesce(mt.nome, pr.descricao), pr.codigo_barra, mt.codigo_unidade_medida, '04',
         mt.id_tipo_item_efd, coalesce(pr.codigo_ncm, mt.codigo_ncm), mt.codigo_ex_ipi, mt.id_genero_item,
         mt.codigo_lst, mt.aliquota_icms_interno, mt.codigo_material
    from tresk_fis.bem b
    join tresk_mat.item_entrada ie on ie.sequencial_item_entrada = b.sequencial_item_entrada
    join tresk_mat.material mt on mt.codigo_material = ie.codigo_material
    left join tresk_ven.produto pr on pr.codigo_material = mt.codigo_material and coalesce(pr.principal, 1) = 1
   where b.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and (b.data_baixa is null or b.data_baixa not between cast(:data_inicial as date) and cast(:data_final as date))
     and exists (select 1 from tresk_fis.conta_corrente_ciap cc
                  where cc.id_bem = b.id_bem
                    and cc.data_referencia between cast(:data_inicial as date) and cast(:data_final as date))
),
numerados as (
  select x.*, row_number() over (partition by x.cod_item order by x.cod_item) cont
    from (select i.cod_item, i.descr_item, i.cod_barra, i.unid_inv, i.tipo_padrao, i.id_tipo_item_efd, i.ncm, i.ex_ipi,
                 i.id_genero_item, i.cod_lst, max(i.aliquota_icms) aliquota_icms, i.codigo_material
            from itens i
           group by i.cod_item, i.descr_item, i.cod_barra, i.unid_inv, i.tipo_padrao, i.id_tipo_item_efd, i.ncm,
                    i.ex_ipi, i.id_genero_item, i.cod_lst, i.codigo_material) x
)
select /*PRG# 8819*/ '0200' reg,
       a.cod_item,
       tresk.retira_espacos(a.descr_item) descr_item,
       tresk.retira_espacos(a.cod_barra) cod_barra,
       tresk.retira_espacos(trim(a.unid_inv)) unid_inv,
       tresk.retira_espacos(coalesce(trim(t.codigo_tipo_efd), a.tipo_padrao)) tipo_item,
       case when nullif(replace(trim(a.ncm), '.', ''), '') is not null
            then lpad(tresk.retira_espacos(replace(trim(a.ncm), '.', '')), 8, '0') end cod_ncm,
       a.ex_ipi,
       case when a.cod_item = 'SERVICO TRANSPORTE' then '00' else tresk.retira_espacos(g.codigo) end cod_gen,
       a.cod_lst,
       case when a.cod_item = 'SERVICO TRANSPORTE' then '0'
            else replace(to_char(trunc(coalesce(a.aliquota_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') end aliq_icms,
       a.codigo_material
  from numerados a
  left join tresk_fis.tipo_item_efd t on t.id_tipo_item_efd = a.id_tipo_item_efd
  left join tresk_fis.genero_item g on g.id_genero_item = a.id_genero_item
 where a.cont = 1
 order by a.cod_item collate "C"
