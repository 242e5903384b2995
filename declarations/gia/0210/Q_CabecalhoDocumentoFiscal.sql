-- CR 05 of the 02.10 variant: the previous period's credit balance of the company's periods
-- within these dates, in hundredths (cut to two decimals).
select '05' cr,
       lpad(coalesce(btrim(replace(replace(e.inscricao_estadual, '.', ''), '-', '')), ''), 12, '0') ie,
       lpad(coalesce(replace(replace(replace(e.cgc, '.', ''), '-', ''), '/', ''), ''), 14, '0') cgc,
       '0000000' cnae,
       '01' regtrib,
       to_char(cast(:data_inicial as date), 'YYYYMM') refgia,
       '000000' refinicial,
       '01' tipo,
       '1' movimento,
       '0' transmitida,
       lpad((trunc(coalesce((select sum(a.saldo_credor_periodo_anterior)
                               from tresk_fis.apuracao_icms a
                              where a.codigo_empresa = e.codigo_empresa
                                and a.data_inicial >= :data_inicial
                                and a.data_final <= :data_final), 0), 2) * 100)::bigint::text, 15, '0') saldocredperiodoant,
       '000000000000000' saldocredperiodoantst,
       lpad(coalesce(replace(replace(replace(e.cgc, '.', ''), '-', ''), '/', ''), ''), 14, '0') origemsoftware,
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
