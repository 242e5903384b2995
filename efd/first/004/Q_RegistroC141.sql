-- The instalment of the key title of record C140: its number among the titles of the same
-- invoice, its due date and value.
select /*PRG# 8819*/ 'C141' reg, x.num_parc, to_char(x.data_vencimento, 'DDMMYYYY') dt_vcto,
       replace(to_char(trunc(x.valor, 2), 'FM9999999999999990.00'), '.', ',') vl_parc
  from (select t.sequencial_titulo_receber chave, t.data_vencimento, t.valor,
               cast(row_number() over (order by t.sequencial_titulo_receber) as text) num_parc
          from tresk_fin.titulo_receber t
          join tresk_fin.relacionamento_titulo_receber r on r.sequencial_titulo_receber = t.sequencial_titulo_receber
          join tresk_mat.nota_saida ns on ns.sequencial_nota_saida = r.sequencial_nota_saida
          join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = ns.sequencial_categoria_pedido
         where c.efd_registroc141 = 1
           and r.sequencial_nota_saida in (select k.sequencial_nota_saida from tresk_fin.relacionamento_titulo_receber k
                                            where k.sequencial_titulo_receber = :chave_receber)) x
 where x.chave = :chave_receber
union all
select 'C141', y.num_parc, to_char(y.data_vencimento, 'DDMMYYYY'),
       replace(to_char(trunc(y.valor, 2), 'FM9999999999999990.00'), '.', ',')
  from (select t.sequencial_titulo_pagar chave, t.data_vencimento, t.valor, '1' num_parc
          from tresk_fin.titulo_pagar t
          join tresk_mat.nota_entrada ne on ne.sequencial_nota_entrada = t.sequencial_nota_entrada
          join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = ne.sequencial_categoria_entrada
         where t.sequencial_titulo_pagar = :chave_pagar and c.efd_registroc141 = 1
           and not exists (select 1 from tresk_mat.vencimentos_nota v where v.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
        union
        select v.sequencial_titulo_pagar, v.data_vencimento, v.valor,
               cast(row_number() over (partition by v.sequencial_nota_entrada order by v.sequencial_titulo_pagar) as text)
          from tresk_mat.vencimentos_nota v
          join tresk_mat.nota_entrada ne on ne.sequencial_nota_entrada = v.sequencial_nota_entrada
          join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = ne.sequencial_categoria_entrada
         where c.efd_registroc141 = 1
           and v.sequencial_nota_entrada in (select k.sequencial_nota_entrada from tresk_mat.vencimentos_nota k
                                              where k.sequencial_titulo_pagar = :chave_pagar)) y
 where y.chave = :chave_pagar
