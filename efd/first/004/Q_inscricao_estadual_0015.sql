-- The states of the listed companies' documents with ICMS ST, one document's registration per
-- state (whichever the database returns first), for the registration pass of record 0015.
select /*PRG# 8819*/ x.uf_st, x.id_st, x.tipo_dest, x.id_entidade_dest, x.origem
  from (select d.*, row_number() over (partition by d.uf_st order by d.uf_st) ordem
          from (select n.uf_dest uf_st, n.inscricao_estadual_dest id_st, n.tipo_dest, n.id_entidade_dest, n.origem
                  from tresk_nfe.nota_fiscal n
                  join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
                 where n.tipo_documento = 0 and c.livro_fiscal = 1 and c.efd_registro0015 = 1
                   and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
                   and greatest(n.data_saida_entrada, n.data_emissao) between cast(:data_inicial as date) and cast(:data_final as date)
                   and exists (select 1 from tresk_nfe.item_nota i
                                where i.id_nota_fiscal = n.id_nota_fiscal and i.aliquota_icms_st > 0)
                union all
                select n.uf_dest, n.inscricao_estadual_dest, n.tipo_dest, n.id_entidade_dest, n.origem
                  from tresk_nfe.nota_fiscal n
                  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
                 where n.tipo_documento = 1 and c.livro_fiscal = 1 and c.efd_registro0015 = 1
                   and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
                   and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
                   and exists (select 1 from tresk_nfe.item_nota i
                                where i.id_nota_fiscal = n.id_nota_fiscal and i.aliquota_icms_st > 0)) d) x
 where x.ordem = 1
