-- The CFOPs of the items of the period's documents, with their names.
with cfops as (
  select i.codigo_natureza_operacao cfop
    from tresk_nfe.nota_fiscal n
    join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
    join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
    left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = c.id_modelo_documento_efd
   where n.tipo_documento = 0 and c.livro_fiscal = 1 and c.efd_registro0400 = 1 and c.efd_registroc100 = 1
     and c.efd_registroc170 = 1
     and not (n.situacao = 'C' or (n.situacao = 'G' and n.emitente = 0))
     and (case when trim(m.codigo) in ('01', '1B', '04', '55') then trim(m.codigo) else '55' end <> '55'
          or n.emitente = 1)
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
--#include DataDaEntrada
  union
  select i.codigo_natureza_operacao
    from tresk_nfe.nota_fiscal n
    join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
    left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = c.id_modelo_documento_efd
   where n.tipo_documento = 1 and c.livro_fiscal = 1 and c.efd_registro0400 = 1 and c.efd_registroc100 = 1
     and c.efd_registroc170 = 1
     and not (n.situacao = 'C' or (n.situacao = 'G' and n.emitente = 0))
     and (case when trim(m.codigo) in ('01', '1B', '04', '55') then trim(m.codigo) else '55' end <> '55'
          or n.emitente = 1)
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
)
--#include Colunas0400
  from cfops c
  left join tresk_mat.natureza_operacao o on o.codigo_natureza_operacao = c.cfop
 where c.cfop is not null
 order by c.cfop
