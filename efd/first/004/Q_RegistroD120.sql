-- Pick-up and delivery of each freight bill of an exit transport note.
select /*PRG# 8819*/ 'D120' reg,
       to_char(co.codigo_municipio_ibge, 'FM0000000') cod_mun_orig,
       to_char(ce.codigo_municipio_ibge, 'FM0000000') cod_mun_dest,
       substr(trim(f.placa), 1, 7) veic_id,
       f.uf_placa uf_placa
--#include FretesD120
