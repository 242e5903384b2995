-- Collection and delivery cities and vehicle of the freights of an issued bill of model 07.
select distinct 'D120' reg,
       lpad(cast(cc.codigo_municipio_ibge as text), 7, '0') cod_mun_orig,
       lpad(cast(ce.codigo_municipio_ibge as text), 7, '0') cod_mun_dest,
       substr(trim(f.placa), 1, 7) veic_id,
       f.uf_placa
  from tresk_fis.v_nota_saida_icms v
  join tresk_pec.frete_ctrc f on f.sequencial_nota_saida_frete = v.sequencial_nota
  left join tresk_fin.cidade cc on cc.id_cidade = f.id_cidade_coleta
  left join tresk_fin.cidade ce on ce.id_cidade = f.id_cidade_entrega
 where v.id_nota_fiscal = :id_nota_fiscal
   and v.modelo = '07'
   and coalesce(v.situacao_nfe, ' ') not in ('C', 'G')
 order by 2, 3, 4, 5
