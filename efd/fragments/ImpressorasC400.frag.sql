-- The fields of a fiscal printer and where they are read from.
       coalesce(m.codigo, '2D') cod_mod,
       substr(p.modelo, 1, 20) ecf_mod,
--#include NumeroDeSerieC400
       substr(p.codigo_pdv, 1, 3) ecf_cx,
       p.sequencial_pdv
  from tresk_fin.pdv p
  left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = p.id_modelo_documento_efd
