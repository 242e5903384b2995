-- CR 05, header of the fiscal document; the counts of the records 10, 20, 30 and 31 come from
-- their own queries, opened before this one.
select '05' cr,
       lpad(coalesce(btrim(replace(replace(e.inscricao_estadual, '.', ''), '-', '')), ''), 12, '0') ie,
       lpad(coalesce(tresk.cnpj_do_campo(e.cgc, e.tipo_pessoa), ''), 14, '0') cgc,
       '0000000' cnae,
       '01' regtrib,
       to_char(cast(:data_inicial as date), 'YYYYMM') refgia,
       '000000' refinicial,
       '01' tipo,
       '1' movimento,
       '0' transmitida,
--#include SaldoCredorAnteriorCR05
       '000000000000000' saldocredperiodoantst,
       lpad(coalesce(tresk.cnpj_do_campo(e.cgc, e.tipo_pessoa), ''), 14, '0') origemsoftware,
       '0' origempredig,
       '000000000000000' icmsfixper,
       repeat('0', 32) chaveinterna,
       '0000' q07,
       tresk_fis.gia_numero(cast(:q10 as integer), 4) q10,
       tresk_fis.gia_numero(cast(:q20 as integer), 4) q20,
       tresk_fis.gia_numero(cast(:q30 as integer), 4) q30,
       tresk_fis.gia_numero(cast(:q31 as integer), 4) q31
  from tresk_fis.empresa e
 where e.codigo_empresa = :codigo_empresa
