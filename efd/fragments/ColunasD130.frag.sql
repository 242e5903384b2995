-- The fields of a freight bill and its carrier.
-- Freights of an issued road bill (models 08 and 8B).
select distinct 'D130' reg,
       ' ' cod_part_consg,
       ' ' cod_part_red,
       case when f.quempaga = 0 then '1' else '2' end ind_frt_red,
       lpad(cast(cc.codigo_municipio_ibge as text), 7, '0') cod_mun_orig,
       lpad(cast(ce.codigo_municipio_ibge as text), 7, '0') cod_mun_dest,
       substr(trim(f.placa), 1, 7) veic_id,
       replace(to_char(trunc(f.valor_total, 2), 'FM9999999999999990.00'), '.', ',') vl_liq_frt,
       replace(to_char(trunc(f.valor_sec_cat, 2), 'FM9999999999999990.00'), '.', ',') vl_sec_cat,
       replace(to_char(trunc(f.valor_despesas, 2), 'FM9999999999999990.00'), '.', ',') vl_desp,
       replace(to_char(trunc(f.valor_pedagio, 2), 'FM9999999999999990.00'), '.', ',') vl_pedg,
       replace(to_char(trunc(f.valor_outros, 2), 'FM9999999999999990.00'), '.', ',') vl_out,
       replace(to_char(trunc(f.valor_total, 2), 'FM9999999999999990.00'), '.', ',') vl_frt,
       f.uf_placa uf_id
