-- Road freight bills of an exit transport note.
select /*PRG# 8424*/ 'D130' reg,
       cast(null as text) cod_part_consg,
       cast(null as text) cod_part_red,
       case when f.quempaga = 0 then '1' else '2' end ind_frt_red,
       to_char(co.codigo_municipio_ibge, 'FM0000000') cod_mun_orig,
       to_char(ce.codigo_municipio_ibge, 'FM0000000') cod_mun_dest,
--#include ValoresDoFreteD130
--#include FretesDaNota
   and coalesce(s.situacao, ' ') <> 'C' and c.efd_registrod130 = 1 and c.livro_fiscal = 1
 order by f.id_frete_ctrc
