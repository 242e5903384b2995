-- The instalment of the key title: its number among the titles of the same invoices.
select /*PRG# 8424*/ 'C141' reg,
       cast(x.num_parc as text) num_parc,
       to_char(x.data_vencimento, 'DDMMYYYY') dt_vcto,
       replace(to_char(trunc(x.valor, 2), 'FM9999999999999990.00'), '.', ',') vl_parc,
       x.chave
  from (select r.num_parc, r.data_vencimento, r.valor, r.chave
          from (select row_number() over (order by t.sequencial_titulo_receber) num_parc, t.data_vencimento, t.valor,
                       t.sequencial_titulo_receber chave
                  from (select distinct r2.sequencial_titulo_receber
                          from tresk_fin.relacionamento_titulo_receber r1
                          join tresk_mat.nota_saida s on s.sequencial_nota_saida = r1.sequencial_nota_saida
                          join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = s.sequencial_categoria_pedido
                          join tresk_fin.relacionamento_titulo_receber r2 on r2.sequencial_nota_saida = s.sequencial_nota_saida
                         where r1.sequencial_titulo_receber = :chave_receber
                           and c.efd_registroc141 = 1 and c.livro_fiscal = 1) k
                  join tresk_fin.titulo_receber t on t.sequencial_titulo_receber = k.sequencial_titulo_receber) r
         where r.chave = :chave_receber
        union all
        select p.num_parc, p.data_vencimento, p.valor, p.chave
          from (select 1 num_parc, t.data_vencimento, t.valor, t.sequencial_titulo_pagar chave
                  from tresk_fin.titulo_pagar t
                  join tresk_mat.nota_entrada e on e.sequencial_nota_entrada = t.sequencial_nota_entrada
                  join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = e.sequencial_categoria_entrada
                 where t.sequencial_titulo_pagar = :chave_pagar
                   and c.efd_registroc141 = 1 and c.livro_fiscal = 1
                   and not exists (select 1 from tresk_mat.vencimentos_nota v
                                    where v.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
                union
                select v.num_parc, t.data_vencimento, t.valor, t.sequencial_titulo_pagar
                  from (select row_number() over (order by v2.sequencial_titulo_pagar) num_parc, v2.sequencial_titulo_pagar
                          from (select distinct v1.sequencial_nota_entrada
                                  from tresk_mat.vencimentos_nota v1
                                 where v1.sequencial_titulo_pagar = :chave_pagar) e
                          join tresk_mat.nota_entrada ne on ne.sequencial_nota_entrada = e.sequencial_nota_entrada
                          join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = ne.sequencial_categoria_entrada
                          join tresk_mat.vencimentos_nota v2 on v2.sequencial_nota_entrada = e.sequencial_nota_entrada
                         where c.efd_registroc141 = 1 and c.livro_fiscal = 1) v
                  join tresk_fin.titulo_pagar t on t.sequencial_titulo_pagar = v.sequencial_titulo_pagar
                 where v.sequencial_titulo_pagar = :chave_pagar) p) x
 order by x.data_vencimento
