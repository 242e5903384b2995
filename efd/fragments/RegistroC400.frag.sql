-- Fiscal printers with coupons in the period: those whose series books coupons on a day the
-- printer has a Z reduction of the company.
select 'C400' reg,
--#include ImpressorasC400
 where exists (select 1
                 from tresk_fis.reducao_z z
                 join tresk_fis.v_nota_saida_icms v on v.data_emissao = z.data
                                                   and v.registro_efd = 'C400'
                                                   and v.serie = p.serie_nota
--#include NotaDaImpressoraC400
                where z.sequencial_pdv = p.sequencial_pdv
                  and z.codigo_empresa
--#include EmpresaDeclarada
                  and z.data between :data_inicial and :data_final
--#include ImpressoraDaNotaC400
 order by p.sequencial_pdv
