-- C120 of every document of the period's C100 list (pg_temp.efd_c100), in document order
-- (efd_ordem, the last column), each document's rows as Q_RegistroC120 gives them for it alone.
select 'C120' reg,
       cast(coalesce(e.tipo_di, 0) as text) cod_doc_imp,
       coalesce(e.numero_di, ' ') num_doc_imp,
       replace(to_char(trunc(sum(coalesce(e.valor_pis, 0)), 2), 'FM9999999999999990.00'), '.', ',') pis_imp,
       replace(to_char(trunc(sum(coalesce(e.valor_cofins, 0)), 2), 'FM9999999999999990.00'), '.', ',') cofins_imp,
       sum(e.numero_acdraw) num_acdraw,
       c.efd_ordem
  from pg_temp.efd_nota_entrada e
  join pg_temp.efd_c100 c on c.id_nota_fiscal = e.id_nota_fiscal
 where e.importacao = 1
 group by c.efd_ordem, e.tipo_di, e.numero_di
having sum(coalesce(e.valor_pis, 0)) + sum(coalesce(e.valor_cofins, 0)) > 0
 order by c.efd_ordem, e.tipo_di, e.numero_di collate "C"
