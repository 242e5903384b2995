-- Fiscal printers with coupons in the period: those whose series books coupons without a
-- printer on a day the printer has a Z reduction of the company, and those the note names.
--#include ImpressorasC400
                 from tresk_fis.reducao_z z
                 join tresk_fis.v_nota_saida_icms v on v.data_emissao = z.data
                                                   and v.registro_efd = 'C400'
                                                   and v.serie = p.serie_nota
                 join tresk_mat.nota_saida ns on ns.sequencial_nota_saida = v.sequencial_nota
                where z.sequencial_pdv = p.sequencial_pdv
                  and z.codigo_empresa
--#include EmpresaDeclarada
                  and z.data between :data_inicial and :data_final
                  and ns.sequencial_pdv is null)
    or exists (select 1
                 from tresk_mat.nota_saida ns
                 join tresk_fis.v_nota_saida_icms v on v.sequencial_nota = ns.sequencial_nota_saida
                                                   and v.registro_efd = 'C400'
                where ns.sequencial_pdv = p.sequencial_pdv
                  and ns.codigo_empresa
--#include EmpresaDeclarada
                  and ns.data_emissao between :data_inicial and :data_final)
 order by p.sequencial_pdv
