-- Values per item and municipality: purchases from exempt producers of Mato Grosso and freight
-- collected there, kept apart by the documents' record type.
with linhas as (
  select v.codigo_produto cod_item, v.codigo_municipio mun, v.total_item valor, v.registro_efd
--#include EntradasDeProdutores1400
  union all
  select v.codigo_produto, v.codigo_municipio, coalesce(v.valor_total, 0), v.registro_efd
--#include FretesColetados1400
)
select /*PRG# 8819*/ '1400' reg,
       l.cod_item,
       lpad(cast(l.mun as text), 7, '0') mun,
       replace(to_char(trunc(sum(l.valor), 2), 'FM9999999999999990.00'), '.', ',') valor,
       l.registro_efd
  from linhas l
 group by l.cod_item, l.mun, l.registro_efd
 order by l.cod_item collate "C", l.mun, l.registro_efd collate "C"
