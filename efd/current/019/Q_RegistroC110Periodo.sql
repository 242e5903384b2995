-- C110 of every document of the period's C100 list (pg_temp.efd_c100), in document order
-- (efd_ordem, the last column), each document's rows as Q_RegistroC110 gives them for it alone.
-- Few documents carry observations: they are picked on the document table first and the views
-- read for them alone, by id, instead of joining every item of the period.
select 'C110' reg,
       lpad(right(cast(x.id_nota_fiscal as text), 6), 6, '0') cod_inf,
       substr(replace(replace(x.observacoes, chr(13), ' '), chr(10), ' '), 1, 247) txt_compl,
       x.id_nota_fiscal,
       x.efd_ordem
  from (select distinct d.efd_ordem, o.id_nota_fiscal, o.observacoes
          from pg_temp.efd_c100 d
          join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = d.id_nota_fiscal
         cross join lateral (
                select e.id_nota_fiscal, trim(e.observacoes) observacoes
                  from pg_temp.efd_nota_entrada e
                 where e.id_nota_fiscal = n.id_nota_fiscal
                   and e.cod_sit not in ('02', '03', '04', '05')
                   and nullif(trim(e.observacoes), '') is not null
                union all
                select s.id_nota_fiscal, trim(s.observacoes)
                  from pg_temp.efd_nota_saida s
                 where s.id_nota_fiscal = n.id_nota_fiscal
                   and s.cod_sit not in ('02', '03', '04', '05')
                   and trim(s.modelo) <> '65'
                   and nullif(trim(s.observacoes), '') is not null) o
         where nullif(trim(n.informacoes_adicionais_fisco), '') is not null) x
 order by x.efd_ordem, x.observacoes collate "C"
