-- The period row (main period of an existing company) summed with a row of zeros. Only the
-- declared lines (history EFD_GIA 1) count in the adjustments; the entries' rate differential
-- goes to the credits ("O") or to the special debits ("I") as the company declares C197/D197.
with periodo as (
  select a.id_apuracao_icms, a.codigo_empresa, a.data_inicial, a.data_final, a.valor_saida, a.valor_entrada,
         a.estorno_credito, a.estorno_debito, a.saldo_credor_periodo_anterior, a.saldo_devedor, a.deducao,
         a.imposto_recolher, a.saldo_credor_transportar,
         coalesce(e.gerar_registro_c197, 0) gera_c197, coalesce(nullif(e.cons_dif_aliquota_c197, ''), 'I') cons_c197,
         coalesce(e.gerar_registro_d197, 0) gera_d197, coalesce(nullif(e.cons_dif_aliquota_d197, ''), 'I') cons_d197
    from tresk_fis.apuracao_icms a
    join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
   where a.id_apuracao_icms = :id_apuracao_icms
     and a.tipo = 'P'
),
itens as (
  select i.valor, coalesce(i.origem, 'M') origem, h.tipo, h.estorno,
         substr(i.codigo_ajuste, 3, 1) pos3, substr(i.codigo_ajuste, 4, 1) pos4
    from periodo p
    join tresk_fis.apuracao_icms_item i on i.id_apuracao_icms = p.id_apuracao_icms
    join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
   where h.efd_gia = 1
),
difal as (
  select v.registro_efd, trunc(coalesce(v.valor_icms_diferencial, 0), 2) valor,
         trim(coalesce(nullif(v.cod_ajuste_difal, ''), c.codigo_ajuste_dif_aliquota)) codigo
    from periodo p
    join tresk_fis.v_nota_entrada_icms v on v.codigo_empresa = p.codigo_empresa
    left join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = v.categoria
   where v.cod_sit not in ('02', '03', '04', '05')
     and v.diferencial_aliquota_icms > 0
     and v.data_saida_entrada between p.data_inicial and p.data_final
     and coalesce(nullif(v.cod_ajuste_difal, ''), c.codigo_ajuste_dif_aliquota) is not null
),
r as (
  select (select coalesce(sum(p.valor_saida), 0) from periodo p) vl_tot_debitos,
         (select coalesce(sum(i.valor), 0) from itens i
           where i.origem <> 'F' and i.tipo = 'D' and i.estorno = 0
             and i.pos3 in ('3', '4', '5') and i.pos4 in ('0', '3', '4', '5', '6', '7', '8')) vl_aj_debitos,
         (select coalesce(sum(i.valor), 0) from itens i
           where i.origem <> 'F' and i.tipo = 'D' and i.estorno = 0 and i.pos3 = '0' and i.pos4 = '0') vl_total_aj_debitos,
         (select coalesce(sum(coalesce(p.estorno_credito, 0)), 0) from periodo p) vl_estornos_cred,
         (select coalesce(sum(p.valor_entrada), 0) from periodo p) vl_tot_creditos,
         (select coalesce(sum(d.valor), 0) from difal d, periodo p where p.gera_c197 = 1 and p.cons_c197 = 'O')
         + (select coalesce(sum(d.valor), 0) from difal d, periodo p where p.gera_d197 = 1 and p.cons_d197 = 'O')
         + (select coalesce(sum(i.valor), 0) from itens i
             where i.tipo = 'C' and i.estorno = 0
               and i.pos3 in ('0', '1', '2') and i.pos4 in ('0', '3', '4', '5', '6', '7', '8')) vl_aj_creditos,
         (select coalesce(sum(i.valor), 0) from itens i
           where i.tipo = 'C' and i.estorno = 0 and i.pos3 = '0' and i.pos4 = '2') vl_total_aj_creditos,
         (select coalesce(sum(p.estorno_debito), 0) from periodo p) vl_estorno_deb,
         (select coalesce(sum(p.saldo_credor_periodo_anterior), 0) from periodo p) vl_sld_credor_ant,
         (select coalesce(sum(p.saldo_devedor), 0) from periodo p) vl_sld_apurado,
         (select coalesce(sum(p.deducao), 0) from periodo p) vl_tot_ded,
         (select coalesce(sum(p.imposto_recolher), 0) from periodo p) vl_icms_recolher,
         (select coalesce(sum(p.saldo_credor_transportar), 0) from periodo p) vl_sld_credor_transportar,
         (select coalesce(sum(i.valor), 0) from itens i
           where i.origem in ('F', 'U') and i.estorno = 0 and (i.tipo = 'D' or i.origem = 'U'))
         + (select coalesce(sum(d.valor), 0) from difal d, periodo p
             where d.registro_efd = 'C100' and substr(d.codigo, 3, 2) = '70' and p.gera_c197 = 1 and p.cons_c197 = 'I')
         + (select coalesce(sum(d.valor), 0) from difal d, periodo p
             where d.registro_efd = 'D100' and substr(d.codigo, 3, 2) = '70' and p.gera_d197 = 1 and p.cons_d197 = 'I') deb_esp
)
select /*PRG# 8819*/ 'E110' reg,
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
