-- The totals of the period row (copied from the ICMS summary when the period is closed) with the
-- adjustment groups of its lines. Aggregating over the period row always gives one row, so a
-- missing period still writes one line of zeros.
-- p3 and p4 are the 3rd and 4th characters of the trimmed adjustment code; the company's and the
-- period's switches count as 0 when null, item and history columns are compared as they stand.
with periodo as (
  select a.id_apuracao_icms, a.codigo_empresa, a.data_inicial, a.data_final,
         a.valor_saida, a.valor_entrada, a.estorno_credito, a.estorno_debito,
         a.saldo_credor_periodo_anterior, a.saldo_devedor, a.deducao, a.imposto_recolher,
         a.saldo_credor_transportar,
         coalesce(e.gerar_registro_c197, 0) gerar_registro_c197,
         coalesce(e.gerar_registro_d197, 0) gerar_registro_d197,
         coalesce(e.cons_dif_aliquota_c197, 'I') cons_dif_aliquota_c197,
         coalesce(e.cons_dif_aliquota_d197, 'I') cons_dif_aliquota_d197,
         coalesce(e.gera_ajuste_difal_e110, 0) gera_ajuste_difal_e110,
         coalesce(e.gera_extra_apuracao_difal_e110, 0) gera_extra_apuracao_difal_e110
    from tresk_fis.apuracao_icms a
    join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
   where a.id_apuracao_icms = :id_apuracao_icms
     and a.tipo = 'P'
),
itens as (
  select i.valor, coalesce(i.origem, 'M') origem, i.tipo_ajuste,
         h.tipo, h.estorno, h.efd_gia, h.extra_apuracao,
         substr(btrim(i.codigo_ajuste), 3, 1) p3,
         substr(btrim(i.codigo_ajuste), 4, 1) p4,
         p.gera_ajuste_difal_e110, p.gera_extra_apuracao_difal_e110
    from periodo p
    join tresk_fis.apuracao_icms_item i on i.id_apuracao_icms = p.id_apuracao_icms
    join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
),
-- The rate difference of the entries of the period's company, each row truncated to 2 decimals,
-- with the switches of the adjustment record that books it: C197 for C100 documents, D197 for
-- D100 documents.
difal as (
  select trunc(v.valor_icms_diferencial, 2) valor,
         substr(v.codigo, 3, 1) p3,
         substr(v.codigo, 4, 1) p4,
         case v.registro_efd when 'C100' then p.gerar_registro_c197 when 'D100' then p.gerar_registro_d197 end gera,
         case v.registro_efd when 'C100' then p.cons_dif_aliquota_c197 when 'D100' then p.cons_dif_aliquota_d197 end cons,
         p.gera_ajuste_difal_e110, p.gera_extra_apuracao_difal_e110
    from periodo p
    -- The entries are read once with the period's company and dates as values: joined to the
    -- period row, the planner went through the documents once per entry category.
    join (select v.codigo_empresa, v.data_saida_entrada, v.cod_sit, v.registro_efd, v.valor_icms_diferencial,
                 coalesce(nullif(btrim(v.cod_ajuste_difal), ''), nullif(btrim(v.codigo_ajuste_dif_aliquota), '')) codigo
            from pg_temp.efd_nota_entrada v
           where v.codigo_empresa = (select p.codigo_empresa from periodo p)
             and v.data_saida_entrada between (select p.data_inicial from periodo p) and (select p.data_final from periodo p)
             and v.diferencial_aliquota_icms > 0
          offset 0) v on v.codigo_empresa = p.codigo_empresa
   where v.data_saida_entrada between p.data_inicial and p.data_final
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.codigo is not null
     and v.registro_efd in ('C100', 'D100')
),
r as (
  select (select coalesce(sum(p.valor_saida), 0) from periodo p) vl_tot_debitos,
         (select coalesce(sum(i.valor), 0) from itens i
           where i.origem <> 'F' and i.tipo = 'D' and i.efd_gia = 1 and i.estorno = 0
             and i.p3 in ('3', '4', '5') and i.p4 in ('0', '3', '4', '5', '6', '7', '8')) vl_aj_debitos,
         (select coalesce(sum(i.valor), 0) from itens i
           where i.origem <> 'F' and i.tipo = 'D' and i.efd_gia = 1 and i.estorno = 0
             and coalesce(i.extra_apuracao, 0) = 0 and i.p3 = '0' and i.p4 = '0') vl_total_aj_debitos,
         (select coalesce(sum(p.estorno_credito), 0) from periodo p) vl_estornos_cred,
         (select coalesce(sum(p.valor_entrada), 0) from periodo p) vl_tot_creditos,
         (select coalesce(sum(d.valor), 0) from difal d
           where d.gera = 1 and d.cons = 'O' and d.gera_ajuste_difal_e110 = 0)
         -- an item that both credit selections take counts once
         + (select coalesce(sum(i.valor), 0) from itens i
             where i.tipo = 'C' and i.estorno = 0
               and i.p3 in ('0', '1', '2') and i.p4 in ('0', '3', '4', '5', '6', '7', '8')
               and (i.efd_gia = 1
                    or (i.gera_ajuste_difal_e110 = 1 and coalesce(i.extra_apuracao, 0) = 0 and i.tipo_ajuste = 'DA'))) vl_aj_creditos,
         (select coalesce(sum(i.valor), 0) from itens i
           where i.tipo = 'C' and i.efd_gia = 1 and i.estorno = 0 and i.p3 = '0' and i.p4 = '2') vl_total_aj_creditos,
         (select coalesce(sum(p.estorno_debito), 0) from periodo p) vl_estorno_deb,
         (select coalesce(sum(p.saldo_credor_periodo_anterior), 0) from periodo p) vl_sld_credor_ant,
         (select coalesce(sum(p.saldo_devedor), 0) from periodo p) vl_sld_apurado,
         (select coalesce(sum(p.deducao), 0) from periodo p) vl_tot_ded,
         (select coalesce(sum(p.imposto_recolher), 0) from periodo p) vl_icms_recolher,
         (select coalesce(sum(p.saldo_credor_transportar), 0) from periodo p) vl_sld_credor_transportar,
         -- an item that both special-debit selections take counts once
         (select coalesce(sum(i.valor), 0) from itens i
           where i.efd_gia = 1 and i.estorno = 0
             and ((i.origem in ('F', 'U') and (i.tipo = 'D' or i.origem = 'U'))
                  or (i.gera_extra_apuracao_difal_e110 = 1 and i.tipo = 'D' and i.extra_apuracao = 1)))
         + (select coalesce(sum(d.valor), 0) from difal d
             where d.gera = 1 and d.cons = 'I' and d.p3 = '7' and d.p4 = '0'
               and d.gera_extra_apuracao_difal_e110 = 0 and d.gera_ajuste_difal_e110 = 0) deb_esp
)
select 'E110' reg,
       replace(to_char(trunc(r.vl_tot_debitos, 2), 'FM9999999999999990.00'), '.', ',') vl_tot_debitos,
       replace(to_char(trunc(r.vl_aj_debitos, 2), 'FM9999999999999990.00'), '.', ',') vl_aj_debitos,
       replace(to_char(trunc(r.vl_total_aj_debitos, 2), 'FM9999999999999990.00'), '.', ',') vl_total_aj_debitos,
       replace(to_char(trunc(r.vl_estornos_cred, 2), 'FM9999999999999990.00'), '.', ',') vl_estornos_cred,
       replace(to_char(trunc(r.vl_tot_creditos, 2), 'FM9999999999999990.00'), '.', ',') vl_tot_creditos,
       replace(to_char(trunc(r.vl_aj_creditos, 2), 'FM9999999999999990.00'), '.', ',') vl_aj_creditos,
       replace(to_char(trunc(r.vl_total_aj_creditos, 2), 'FM9999999999999990.00'), '.', ',') vl_total_aj_creditos,
       replace(to_char(trunc(r.vl_estorno_deb, 2), 'FM9999999999999990.00'), '.', ',') vl_estorno_deb,
       replace(to_char(trunc(r.vl_sld_credor_ant, 2), 'FM9999999999999990.00'), '.', ',') vl_sld_credor_ant,
       replace(to_char(trunc(r.vl_sld_apurado, 2), 'FM9999999999999990.00'), '.', ',') vl_sld_apurado,
       replace(to_char(trunc(r.vl_tot_ded, 2), 'FM9999999999999990.00'), '.', ',') vl_tot_ded,
       replace(to_char(trunc(r.vl_icms_recolher, 2), 'FM9999999999999990.00'), '.', ',') vl_icms_recolher,
       replace(to_char(trunc(r.vl_sld_credor_transportar, 2), 'FM9999999999999990.00'), '.', ',') vl_sld_credor_transportar,
       replace(to_char(trunc(r.deb_esp, 2), 'FM9999999999999990.00'), '.', ',') deb_esp
  from r
