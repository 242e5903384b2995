-- The units of the items of the period's documents, of the inventory (key 11), the conversion
-- units of those items, "UN" for transport notes without items and, where the layout lists
-- them, the units of the fiscal-printer items and those of record 1400.
with unidades as (
  -- consumer sales
  select trim(i.unidade_medida) unid
    from tresk_nfe.nota_fiscal n
    join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
   where n.tipo_documento = 1 and c.livro_fiscal = 1 and c.efd_registro0190 = 1 and c.efd_registroc321 = 1
     and coalesce(n.situacao, ' ') not in ('C', 'G')
     and cast(i.codigo_natureza_operacao as text) like '5%' and i.total_item > 0
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
  union
  select trim(i.unidade_medida) unid
    from tresk_nfe.nota_fiscal n
    join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
    join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
    left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = c.id_modelo_documento_efd
   where n.tipo_documento = 0 and c.livro_fiscal = 1 and c.efd_registro0190 = 1 and c.efd_registroc100 = 1
--#include EntradasComItens
--#include DataDaEntrada
  union
  select trim(i.unidade_medida)
    from tresk_nfe.nota_fiscal n
    join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
    left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = c.id_modelo_documento_efd
   where n.tipo_documento = 1 and c.livro_fiscal = 1 and c.efd_registro0190 = 1 and c.efd_registroc100 = 1
--#include EntradasComItens
     and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
  union
  select trim(k.caracter) from tresk.clausula_in k where k.chave = 11
  union
  -- conversion units of the exit items
  select trim(cv.codigo_unidade_medida)
--#include ConversoesDosProdutos
   where n.tipo_documento = 1 and c.livro_fiscal = 1 and c.efd_registro0220 = 1 and c.efd_registro0190 = 1
     and m.codigo_unidade_medida <> cv.codigo_unidade_medida and i.unidade_medida <> cv.codigo_unidade_medida
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
  union
  -- conversion units of the entry items of the inventory's materials
  select trim(cv.codigo_unidade_medida)
--#include ConversoesDosMateriais
   where n.tipo_documento = 0 and c.livro_fiscal = 1 and c.efd_registro0220 = 1 and c.efd_registro0190 = 1
     and m.codigo_unidade_medida <> cv.codigo_unidade_medida and i.unidade_medida <> cv.codigo_unidade_medida
     and 'M' || m.codigo_material in (select k.caracter from tresk.clausula_in k where k.chave = 10)
     and trim(i.unidade_medida) in (select trim(k.caracter) from tresk.clausula_in k where k.chave = 11)
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
--#include DataDaEntrada
  union
  -- transport notes without items, written as the service "SERVICO TRANSPORTE"
  select 'UN'
    from tresk_mat.nota_saida s
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = s.sequencial_categoria_pedido
   where c.efd_registrod100 = 1 and c.efd_registrod110 = 1 and c.efd_registro0190 = 1
     and coalesce(s.situacao, ' ') <> 'C'
     and not exists (select 1 from tresk_mat.item_nota_servico x where x.sequencial_nota_saida = s.sequencial_nota_saida)
     and s.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and s.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
  union
  select 'UN'
    from tresk_mat.nota_entrada e
    join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = e.sequencial_categoria_entrada
   where c.efd_registrod100 = 1 and c.efd_registrod110 = 1 and c.efd_registro0190 = 1
     and coalesce(e.situacao, ' ') <> 'C'
     and not exists (select 1 from tresk_mat.item_entrada x where x.sequencial_nota_entrada = e.sequencial_nota_entrada)
     and e.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and e.data_livro between cast(:data_inicial as date) and cast(:data_final as date)
--#include UnidadesImpressoraE1400
)
--#include Selecao0190
  from (select distinct u.unid, coalesce(m.descricao, u.unid) descr
          from unidades u
          left join tresk_mat.unidade_medida m on trim(m.codigo_unidade_medida) = u.unid
         where u.unid is not null) x
 order by x.unid collate "C"