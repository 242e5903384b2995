-- The part of each automatic presumed-credit line of the exits that the documents' C197 carries,
-- by line (id_apuracao_icms_item, carregado): when the period books the credit in E110, writes
-- C197 and keeps the exits out of E111, the layout's C197 amounts of the credit
-- (PresumidoDosDocumentosC197, by the history and code of the automatic line that booked them)
-- are taken against that line, in line order, when the line counts as other credits (code 3rd
-- character 0, 4th 2). What no C197 carries stays in E111, so that E110 equals both.
select l.id_apuracao_icms_item,
       least(l.valor, greatest(coalesce(c.valor, 0) - l.antes, 0)) carregado
  from (select i.id_apuracao_icms_item, i.id_historico_icms, btrim(i.codigo_ajuste) codigo_ajuste, i.valor,
               coalesce(sum(i.valor) over (partition by i.id_historico_icms, btrim(i.codigo_ajuste)
                                           order by i.id_apuracao_icms_item
                                           rows between unbounded preceding and 1 preceding), 0) antes
          from tresk_fis.apuracao_icms a
          join tresk_fis.apuracao_icms_item i on i.id_apuracao_icms = a.id_apuracao_icms
          join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
         where a.id_apuracao_icms = :id_apuracao_icms
           and a.tipo = 'P'
           and coalesce(a.gera_registro_c197, 0) = 1
           and coalesce(a.saida_credito_registro_e110, 0) = 1
           and coalesce(a.saida_registro_e111, 0) = 0
           and i.automatico = 1
           and i.tipo_ajuste = 'CP'
           and i.valor > 0
           and h.tipo = 'C' and h.estorno = 0 and h.efd_gia = 1
           and substr(btrim(i.codigo_ajuste), 3, 1) = '0' and substr(btrim(i.codigo_ajuste), 4, 1) = '2') l
  left join (
--#include PresumidoDosDocumentosC197
            ) c
    on c.id_historico_icms = l.id_historico_icms and c.codigo_ajuste = l.codigo_ajuste
