  union
  -- fiscal-printer items
  select trim(i.unidade_medida)
    from tresk_nfe.nota_fiscal n
    join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
   where n.tipo_documento = 1 and c.livro_fiscal = 1 and c.efd_registroc400 = 1 and i.total_item > 0
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
  union
  -- record 1400: freight collected in Mato Grosso, livestock from its exempt producers
  select 'UN'
    from tresk_mat.nota_saida s
--#include FretesColetadosEmMT
     and s.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
  union
  select trim(i.unidade_medida)
    from tresk_nfe.nota_fiscal n
    join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
    join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
   where n.tipo_documento = 0 and n.origem = 'FE' and n.inscricao_estadual_dest = 'ISENTO' and n.uf_dest = 'MT'
     and c.livro_fiscal = 1 and c.efd_registro1400 = 1
     and case when n.situacao = 'C' then '02' when n.situacao = 'G' and n.emitente = 0 then '04'
              when n.finalidade_emissao = 2 then '06' else '00' end not in ('02', '03', '04', '05')
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and greatest(n.data_saida_entrada, n.data_emissao) between cast(:data_inicial as date) and cast(:data_final as date)
