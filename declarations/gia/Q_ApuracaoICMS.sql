-- MS record 02, the ICMS apportionment of the period's own-operations row, written when that
-- row has an adjustment item of positive value.
select '02' gia_tiponumero,
       tresk_fis.gia_valor(a.valor_saida) saidprestdebimposto,
       tresk_fis.gia_valor(sum(case when h.tipo = 'D' and h.estorno = 0 then i.valor end)) outrosdeb,
       '000000000000000' estornocredsaidbcecp,
       tresk_fis.gia_valor(sum(case when h.tipo = 'C' and h.estorno = 1 then i.valor end)) estornocred,
       tresk_fis.gia_valor(a.total_debito) totaldeb,
       tresk_fis.gia_valor(a.valor_entrada) entraquiscredimposto,
       tresk_fis.gia_valor(a.saldo_credor_periodo_anterior) saldocredorexanterior,
       tresk_fis.gia_valor(sum(case when h.tipo = 'C' and h.estorno = 0 then i.valor end)) outroscred,
       tresk_fis.gia_valor(sum(case when h.tipo = 'D' and h.estorno = 1 then i.valor end)) estornodeb,
       tresk_fis.gia_valor(a.total_credito) totalcred,
       tresk_fis.gia_valor(a.saldo_devedor) saldodevedor,
       '000000000000000' saldocredor,
       tresk_fis.gia_valor(a.deducao) deducoes,
       tresk_fis.gia_valor(a.imposto_recolher) impostorecolher,
       tresk_fis.gia_valor(a.saldo_credor_transportar) saldocredortransportar,
       '000000000000000' saldocredortransferir
--#include ItensDoPeriodo
   and a.tipo = 'P'
   and i.valor > 0
--#include ItemDeHistoricoDaGia
 group by a.id_apuracao_icms, a.valor_saida, a.total_debito, a.valor_entrada, a.saldo_credor_periodo_anterior,
          a.total_credito, a.saldo_devedor, a.deducao, a.imposto_recolher, a.saldo_credor_transportar
 order by a.id_apuracao_icms
