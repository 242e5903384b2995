-- The texts for the tax authority of the documents issued by others.
with d as (
  select n.id_nota_fiscal, n.informacoes_adicionais_fisco txt
    from tresk_nfe.nota_fiscal n
    join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
   where n.tipo_documento = 0 and n.emitente = 1 and c.livro_fiscal = 1 and c.efd_registro0450 = 1
     and ((c.efd_registroc110 = 1 and not (n.situacao = 'C' or (n.situacao = 'G' and n.emitente = 0)))
          or ((c.efd_registroc500 = 1 or c.efd_registrod500 = 1) and n.situacao <> 'C'))
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
--#include DataDaEntrada
  union
  select n.id_nota_fiscal, n.informacoes_adicionais_fisco
    from tresk_nfe.nota_fiscal n
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
   where n.tipo_documento = 1 and n.emitente = 1 and c.livro_fiscal = 1 and c.efd_registro0450 = 1
     and ((c.efd_registroc110 = 1 and not (n.situacao = 'C' or (n.situacao = 'G' and n.emitente = 0)))
          or ((c.efd_registroc500 = 1 or c.efd_registrod500 = 1) and n.situacao <> 'C'))
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
)
select /*PRG# 8424*/ distinct '0450' reg,
       to_char(mod(d.id_nota_fiscal, 1000000), 'FM000000') cod,
       trim(tresk.tira_acento(d.txt)) txt
  from d
 where nullif(trim(d.txt), '') is not null
