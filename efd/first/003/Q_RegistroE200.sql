-- The states of the period's documents with ICMS ST, and those of the state rows that the
-- computation of the month's period stores
select /*PRG# 8424*/ 'E200' reg, n.uf_dest uf,
       to_char(cast(:data_inicial as date), 'DDMMYYYY') dt_ini, to_char(cast(:data_final as date), 'DDMMYYYY') dt_fin
  from tresk_nfe.nota_fiscal n
  left join tresk_mat.categoria_nota_entrada ce on n.tipo_documento = 0 and ce.sequencial_categoria_entrada = n.categoria
  left join tresk_ven.categoria_pedido cs on n.tipo_documento = 1 and cs.sequencial_categoria_pedido = n.categoria
 where coalesce(n.situacao, ' ') <> 'C'
   and coalesce(ce.livro_fiscal, cs.livro_fiscal) = 1
   and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
   and ((n.tipo_documento = 0 and greatest(n.data_saida_entrada, n.data_emissao)
           between cast(:data_inicial as date) and cast(:data_final as date))
        or (n.tipo_documento = 1 and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)))
   and exists (select 1 from tresk_nfe.item_nota i where i.id_nota_fiscal = n.id_nota_fiscal and i.valor_icms_st > 0)
union
select 'E200', s.uf,
       to_char(cast(:data_inicial as date), 'DDMMYYYY'), to_char(cast(:data_final as date), 'DDMMYYYY')
  from tresk_fis.apuracao_icms_st s
  join tresk_fis.apuracao_icms a on a.id_apuracao_icms = s.id_apuracao_icms
 where a.tipo = 'P'
--#include ApuracaoDoMes
 order by 2
