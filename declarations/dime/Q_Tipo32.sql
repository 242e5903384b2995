-- Record 32 (quadro 11): the tax-substitution quadro of the company in scratch key 1. Part one
-- sums the month's exit items of the invoices booked for the Sintegra record 54 (returns, sales
-- items, loose invoices and complements); part two the substitution apportionment of the
-- month's main periods. One row; the writer drops the items that are zero.
with periodo as (
  select make_date(cast(:ano as integer), cast(:mes as integer), 1) inicio
), notas as (
  select ns.sequencial_nota_saida, coalesce(nf.valor_total, 0) valor_total
    from tresk_mat.nota_saida ns
    cross join periodo
    join tresk_ven.categoria_pedido cat on cat.sequencial_categoria_pedido = ns.sequencial_categoria_pedido
    left join tresk_nfe.nota_fiscal nf on nf.id_nota_fiscal = ns.id_nota_fiscal
   where coalesce(nf.situacao, '') not in ('C', 'R')
     and ns.data_emissao >= periodo.inicio
     and ns.data_emissao < periodo.inicio + interval '1 month'
     and ns.codigo_empresa in (select numero from tresk.clausula_in where chave = 1)
     and cat.registro_54 = 1
     and cat.livro_fiscal = 1
), itens as (
  -- returns booked against the invoice
  select d.quantidade * d.valor_unitario produtos, d.valor_ipi_nfe ipi,
         case when coalesce(d.aliquota_icms_nfe, 0) <> 0 then d.base_calculo_icms end base_icms,
         d.valor_icms_nfe icms, d.base_calculo_icms_st base_st
    from notas n
    join tresk_mat.nota_devolucao nd on nd.sequencial_nota_saida = n.sequencial_nota_saida
    join tresk_mat.entrada_nota_devolucao ed on ed.nota_devolucao = nd.nota_devolucao
    join tresk_mat.item_nota_devolucao d on d.entrada_nota_devolucao = ed.entrada_nota_devolucao
  union all
  -- sales items: by quantity when sold by the unit, else by weight
  select case when i.tipo_unidade_medida = 'U' then i.quantidade else i.peso end * i.valor_unitario,
         i.valor_ipi,
         case when coalesce(i.aliquota_icms, 0) <> 0
              then case when i.tipo_unidade_medida = 'U' then i.quantidade else i.peso end * i.valor_unitario end,
         i.valor_icms_nfe, i.base_calculo_icms_st
    from notas n
    join tresk_ven.item_saida_produto i on i.sequencial_nota_saida = n.sequencial_nota_saida
  union all
  -- loose invoices
  select s.valor_total, s.ipi_valor, case when coalesce(s.icms, 0) <> 0 then s.valor_total end,
         s.valor_icms_nfe, s.base_calculo_icms_st
    from notas n
    join tresk_mat.item_nota_servico s on s.sequencial_nota_saida = n.sequencial_nota_saida
  union all
  -- complements: the invoice's total once, its tax lines by kind
  select n.valor_total,
         sum(case when t.codigo_tipo_imposto = 2 and t.codigo_tipo_tributacao = 1 then t.imposto_debitado end),
         sum(case when t.codigo_tipo_imposto = 1 then t.base_calculo end),
         sum(case when t.codigo_tipo_imposto = 1 and t.codigo_tipo_tributacao = 1 then t.imposto_debitado end),
         sum(case when t.codigo_tipo_imposto = 1 and t.codigo_tipo_tributacao = 4 then t.base_calculo end)
    from notas n
    join tresk_fis.tributacao_saida t on t.sequencial_nota_saida = n.sequencial_nota_saida
   group by n.sequencial_nota_saida, n.valor_total
), parte1 as (
  select sum(produtos) produtos, sum(ipi) ipi, sum(base_icms) base_icms, sum(icms) icms, sum(base_st) base_st
    from itens
), periodos as (
  select a.id_apuracao_icms
    from tresk_fis.apuracao_icms a
    cross join periodo
   where a.tipo = 'P'
     and a.data_inicial >= periodo.inicio
     and a.data_inicial < periodo.inicio + interval '1 month'
     and a.codigo_empresa in (select numero from tresk.clausula_in where chave = 1)
), parte2 as (
  select (select sum(st.valor_saida) from tresk_fis.apuracao_icms_st st
           where st.id_apuracao_icms in (select id_apuracao_icms from periodos)) retido,
         (select sum(st.saldo_credor_periodo_anterior) from tresk_fis.apuracao_icms_st st
           where st.id_apuracao_icms in (select id_apuracao_icms from periodos)) saldo_anterior,
         (select sum(i.valor) from tresk_fis.apuracao_icms_item i
            join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
           where i.id_apuracao_icms in (select id_apuracao_icms from periodos)
             and h.tipo = 'C' and h.estorno = 0) outros_creditos,
         (select sum(st.imposto_recolher) from tresk_fis.apuracao_icms_st st
           where st.id_apuracao_icms in (select id_apuracao_icms from periodos)) recolher,
         (select sum(st.saldo_credor_transportar) from tresk_fis.apuracao_icms_st st
           where st.id_apuracao_icms in (select id_apuracao_icms from periodos)) transportar
)
select '010' || tresk_fis.dime_valor(p1.produtos) item010,
       '020' || tresk_fis.dime_valor(p1.ipi) item020,
       '030' || tresk_fis.dime_valor(0) item030,
       '040' || tresk_fis.dime_valor(p1.base_icms) item040,
       '050' || tresk_fis.dime_valor(p1.icms) item050,
       '060' || tresk_fis.dime_valor(p1.base_st) item060,
       '070' || tresk_fis.dime_valor(p2.retido) item070,
       '080' || tresk_fis.dime_valor(p2.retido) item080,
       '090' || tresk_fis.dime_valor(p2.saldo_anterior) item090,
       '100' || tresk_fis.dime_valor(0) item100,
       '110' || tresk_fis.dime_valor(0) item110,
       '120' || tresk_fis.dime_valor(p2.outros_creditos) item120,
       '130' || tresk_fis.dime_valor(coalesce(p2.outros_creditos, 0) + coalesce(p2.saldo_anterior, 0)) item130,
       '140' || tresk_fis.dime_valor(0) item140,
       '150' || tresk_fis.dime_valor(0) item150,
       '155' || tresk_fis.dime_valor(0) item155,
       '160' || tresk_fis.dime_valor(0) item160,
       '999' || tresk_fis.dime_valor(p2.recolher) item999,
       '998' || tresk_fis.dime_valor(p2.transportar) item998
  from parte1 p1 cross join parte2 p2
