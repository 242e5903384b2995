-- Fiscal printers of the company group with coupon items in the period: those whose series
-- books coupons without a printer on a day the printer has a Z reduction, and those the sales
-- note names.
--#include GrupoDoDeclarante
)
select 'C400' reg,
--#include ImpressorasC400
 where exists (select 1
                 from pg_temp.efd_nota_saida v
                 join tresk_mat.nota_saida ns on ns.sequencial_nota_saida = v.sequencial_nota_saida
                where v.registro_efd = 'C400'
                  and v.codigo_empresa in (select codigo_empresa from grupo)
                  and v.serie = p.serie_nota
                  and ns.sequencial_pdv is null
                  and exists (select 1
                                from tresk_fis.reducao_z z
                               where z.sequencial_pdv = p.sequencial_pdv
                                 and z.codigo_empresa in (select codigo_empresa from grupo)
                                 and z.data between :data_inicial and :data_final
                                 and z.data = v.data_emissao))
    or exists (select 1
                 from pg_temp.efd_nota_saida v
                 join tresk_mat.nota_saida ns on ns.sequencial_nota_saida = v.sequencial_nota_saida
                where v.registro_efd = 'C400'
                  and ns.sequencial_pdv = p.sequencial_pdv
                  and ns.codigo_empresa in (select codigo_empresa from grupo)
                  and v.data_emissao between :data_inicial and :data_final)
 order by p.sequencial_pdv
