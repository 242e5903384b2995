-- Coupons that name no printer, and the printers the notes name.
                  and ns.sequencial_pdv is null)
    or exists (select 1
                 from tresk_mat.nota_saida ns
                 join tresk_fis.v_nota_saida_icms v on v.sequencial_nota = ns.sequencial_nota_saida
                                                   and v.registro_efd = 'C400'
                where ns.sequencial_pdv = p.sequencial_pdv
                  and ns.codigo_empresa
--#include EmpresaDeclarada
                  and ns.data_emissao between :data_inicial and :data_final)
