-- The fields of a load: its carrier and vehicle.
-- Sender and recipient of the freights of an issued transport bill.
select distinct 'D160' reg,
       ' ' despacho,
--#include CnpjCpfRemD160
       case when r.tipo_entidade = 'J' and translate(r.rg_inscricao, '.-/ ', '') <> 'ISENTO'
            then substr(translate(r.rg_inscricao, '.-/ ', ''), 1, 14) else ' ' end ie_rem,
       lpad(cast(rc.codigo_municipio_ibge as text), 7, '0') cod_mun_orig,
--#include CnpjCpfDestD160
       case when d.tipo_entidade = 'J' and translate(d.rg_inscricao, '.-/ ', '') <> 'ISENTO'
            then substr(translate(d.rg_inscricao, '.-/ ', ''), 1, 14) else ' ' end ie_dest,
       lpad(cast(dc.codigo_municipio_ibge as text), 7, '0') cod_mun_dest
