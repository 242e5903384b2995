-- C141 of every document of the period's C100 list (pg_temp.efd_c100), in document order
-- (efd_ordem, the last column): the instalments of each of its titles (chave_titulo), as
-- Q_RegistroC141 numbers them for the document; the run keeps those of the title its C140 names.
select 'C141' reg, cast(x.num_parc as text) num_parc, to_char(x.vencimento, 'ddmmyyyy') dt_vcto,
       replace(to_char(trunc(x.valor, 2), 'FM9999999999999990.00'), '.', ',') vl_parc,
       x.chave_titulo, x.efd_ordem
  from (
        select row_number() over (partition by s.efd_ordem order by t.data_vencimento, t.sequencial_titulo_receber) num_parc,
               t.data_vencimento vencimento, t.valor, t.sequencial_titulo_receber chave_titulo, s.efd_ordem
          from (select distinct c.efd_ordem, s.sequencial_nota from pg_temp.efd_nota_saida s
                  join pg_temp.efd_c100 c on c.id_nota_fiscal = s.id_nota_fiscal
                 where trim(s.modelo) = '01') s
          join tresk_fin.relacionamento_titulo_receber rt on rt.sequencial_nota_saida = s.sequencial_nota
          join tresk_fin.titulo_receber t on t.sequencial_titulo_receber = rt.sequencial_titulo_receber
        union all
        select row_number() over (partition by e.efd_ordem order by t.data_vencimento, t.sequencial_titulo_pagar),
               t.data_vencimento, t.valor, t.sequencial_titulo_pagar, e.efd_ordem
          from (select distinct c.efd_ordem, e.sequencial_nota from pg_temp.efd_nota_entrada e
                  join pg_temp.efd_c100 c on c.id_nota_fiscal = e.id_nota_fiscal
                 where trim(e.modelo) = '01') e
          join tresk_mat.vencimentos_nota v on v.sequencial_nota_entrada = e.sequencial_nota
          join tresk_fin.titulo_pagar t on t.sequencial_titulo_pagar = v.sequencial_titulo_pagar
         where not exists (select 1 from tresk_fin.adiantamento_fornecedor a
                            where a.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
        union all
        -- paid in advance: never due before the document
        select row_number() over (partition by e.efd_ordem order by t.data_vencimento, t.sequencial_titulo_pagar),
               case when t.data_vencimento > e.data_doc then t.data_vencimento else e.data_doc end,
               v.valor, t.sequencial_titulo_pagar, e.efd_ordem
          from (select distinct c.efd_ordem, cast(c.data_documento as date) data_doc, e.sequencial_nota
                  from pg_temp.efd_nota_entrada e
                  join pg_temp.efd_c100 c on c.id_nota_fiscal = e.id_nota_fiscal
                 where trim(e.modelo) = '01') e
          join tresk_mat.vencimentos_nota v on v.sequencial_nota_entrada = e.sequencial_nota
          join tresk_fin.titulo_pagar t on t.sequencial_titulo_pagar = v.sequencial_titulo_pagar
         where exists (select 1 from tresk_fin.adiantamento_fornecedor a
                        where a.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
       ) x
 order by x.efd_ordem, x.chave_titulo, x.num_parc
