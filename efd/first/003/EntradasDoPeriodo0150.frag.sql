-- The entry invoices of the listed companies in the period, as the books date them
    from tresk_nfe.nota_fiscal n
    join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
   where n.tipo_documento = 0 and c.livro_fiscal = 1 and c.efd_registro0150 = 1
     and coalesce(n.situacao, ' ') not in ('C', 'G')
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
--#include DataDaEntrada
