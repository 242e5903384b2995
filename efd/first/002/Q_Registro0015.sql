-- The ST registrations of the participants of documents with ICMS ST, one row per state.
with docs as (
  select n.uf_dest uf_st, translate(n.inscricao_estadual_dest, '.-/', '') ie_st, n.id_nota_fiscal
    from tresk_nfe.nota_fiscal n
    join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
   where n.tipo_documento = 0 and c.livro_fiscal = 1 and c.efd_registro0015 = 1
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and case when n.data_saida_entrada >= n.data_emissao then n.data_saida_entrada else n.data_emissao end
         between cast(:data_inicial as date) and cast(:data_final as date)
     and n.data_saida_entrada is not null
     and exists (select 1 from tresk_nfe.item_nota i where i.id_nota_fiscal = n.id_nota_fiscal and i.aliquota_icms_st > 0)
  union all
  select n.uf_dest, translate(n.inscricao_estadual_dest, '.-/', ''), n.id_nota_fiscal
    from tresk_nfe.nota_fiscal n
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
   where n.tipo_documento = 1 and c.livro_fiscal = 1 and c.efd_registro0015 = 1
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
     and exists (select 1 from tresk_nfe.item_nota i where i.id_nota_fiscal = n.id_nota_fiscal and i.aliquota_icms_st > 0)
)
select /*PRG# 8424*/ '0015' reg, d.uf_st, d.ie_st
  from (select uf_st, ie_st, row_number() over (partition by uf_st order by id_nota_fiscal) r from docs) d
 where d.r = 1
 order by d.uf_st collate "C"
