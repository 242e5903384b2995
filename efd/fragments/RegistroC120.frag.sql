-- Record C120: the import declarations of an entry with PIS or COFINS on import.
select 'C120' reg,
       cast(coalesce(e.tipo_di, 0) as text) cod_doc_imp,
       coalesce(e.numero_di, ' ') num_doc_imp,
       replace(to_char(trunc(sum(coalesce(e.valor_pis, 0)), 2), 'FM9999999999999990.00'), '.', ',') pis_imp,
       replace(to_char(trunc(sum(coalesce(e.valor_cofins, 0)), 2), 'FM9999999999999990.00'), '.', ',') cofins_imp,
       sum(e.numero_acdraw) num_acdraw
--#include NotasEntradaBlocoC
 where e.id_nota_fiscal = :ID_NOTA_FISCAL
   and e.importacao = 1
 group by e.tipo_di, e.numero_di
having sum(coalesce(e.valor_pis, 0)) + sum(coalesce(e.valor_cofins, 0)) > 0
