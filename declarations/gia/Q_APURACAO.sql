-- MT block APURACAO: the company's period rows of these dates, summed; none gives no block.
with periodo as (
  select a.id_apuracao_icms, a.data_inicial, a.valor_saida, a.valor_entrada, a.estorno_credito, a.estorno_debito,
         a.saldo_credor_periodo_anterior, a.saldo_credor_transportar, a.saldo_devedor,
         (select sum(i.valor) from tresk_fis.apuracao_icms_item i
            join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
           where i.id_apuracao_icms = a.id_apuracao_icms and h.tipo = 'D' and h.estorno = 0
--#include HistoricoDaGia
         ) outros_debitos,
         (select sum(i.valor) from tresk_fis.apuracao_icms_item i
            join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
           where i.id_apuracao_icms = a.id_apuracao_icms and h.tipo = 'C' and h.estorno = 0
--#include HistoricoDaGia
         ) outros_creditos
    from tresk_fis.apuracao_icms a
   where a.codigo_empresa = :codigo_empresa
     and a.data_inicial = :data_inicial
     and a.data_final = :data_final
)
select ' <APURACAO>' campo_00,
       tresk_fis.gia_xml(2, 'mesReferencia', to_char(min(p.data_inicial), 'MM')) campo_01,
       tresk_fis.gia_xml(2, 'valrDebitoImpostoSaidas', tresk_fis.gia_valor_xml(sum(p.valor_saida))) campo_02,
       tresk_fis.gia_xml(2, 'valrCreditoImpostoEntradas', tresk_fis.gia_valor_xml(sum(p.valor_entrada))) campo_03,
       tresk_fis.gia_xml(2, 'valrOutrosDebitos', tresk_fis.gia_valor_xml(sum(p.outros_debitos))) campo_04,
       tresk_fis.gia_xml(2, 'valrOutrosCreditos', tresk_fis.gia_valor_xml(sum(p.outros_creditos))) campo_05,
       tresk_fis.gia_xml(2, 'valrEstornoCreditos', tresk_fis.gia_valor_xml(sum(p.estorno_credito))) campo_06,
       tresk_fis.gia_xml(2, 'valrEstornoDebitos', tresk_fis.gia_valor_xml(sum(p.estorno_debito))) campo_07,
       tresk_fis.gia_xml(2, 'valrSaldoCredorPeriodoAnterior', tresk_fis.gia_valor_xml(sum(p.saldo_credor_periodo_anterior))) campo_08,
       tresk_fis.gia_xml(2, 'valrSaldoCredorFimPeriodo', tresk_fis.gia_valor_xml(sum(p.saldo_credor_transportar))) campo_09,
       tresk_fis.gia_xml(2, 'valrSaldoDevedorFimPeriodo', tresk_fis.gia_valor_xml(sum(p.saldo_devedor))) campo_10,
       ' </APURACAO>' campo_11
  from periodo p
having count(*) > 0
