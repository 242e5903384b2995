-- The fields of a fiscal printer; layout 006 cuts the serial number to 20 characters.
select 'C400' reg,
       coalesce(m.codigo, '2D') cod_mod,
       substr(p.modelo, 1, 20) ecf_mod,
       substr(p.numero_serie, 1, 20) ecf_fab,
       substr(p.codigo_pdv, 1, 3) ecf_cx,
       p.sequencial_pdv
  from tresk_fin.pdv p
  left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = p.id_modelo_documento_efd
 where exists (select 1
