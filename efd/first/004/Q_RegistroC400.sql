-- The fiscal printers with a Z reduction of the companies in the period and printer documents
-- booked under their series.
select /*PRG# 8819*/ 'C400' reg,
--#include ImpressorasC400
 where exists (select 1 from tresk_fis.reducao_z z
                where z.sequencial_pdv = p.sequencial_pdv
                  and z.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
                  and z.data between cast(:data_inicial as date) and cast(:data_final as date))
   and exists (select 1 from tresk_nfe.nota_fiscal n
                 join tresk_mat.nota_saida ns on ns.id_nota_fiscal = n.id_nota_fiscal
                 join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
                where n.tipo_documento = 1 and c.efd_registroc400 = 1 and c.livro_fiscal = 1
                  and ns.serie = p.serie_nota)
