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
  from tresk_fis.v_nota_saida_icms v
  join tresk_pec.frete_ctrc f on f.sequencial_nota_saida_frete = v.sequencial_nota
  left join tresk_fin.cidade cc on cc.id_cidade = f.id_cidade_coleta
  left join tresk_fin.cidade ce on ce.id_cidade = f.id_cidade_entrega
 where v.id_nota_fiscal = :id_nota_fiscal
   and v.modelo in ('08', '8B')
   and coalesce(v.situacao_nfe, ' ') not in ('C', 'G')
 order by 5, 6, 7, 8
