-- Other information: one line of zeros per company of the declaring set.
--#include DeclaranteDaDma
select '17' tipo_registro,
--#include AnoEMes
       tresk_fis.dma_inscricao(d.inscricao_estadual) inscricao_estadual,
       '000000' numero_empregados,
       '0000000' kwh_consumidos,
       '00000000000' valor_recolhido_cofins,
       '000000000000' valor_icms_ativo_7,
       '000000000000' valor_icms_ativo_12,
       '000000000000' valor_icms_ativo_17,
       '000000000000' valor_icms_uso_7,
       '000000000000' valor_icms_uso_12
  from declarante d
 order by d.codigo_empresa
