-- MT annex VI: the period's other credits by sub-item.
select ' <ANEXOVI>' campo_00,
       tresk_fis.gia_xml(2, 'mesReferencia', to_char(cast(:data_inicial as date), 'MM')) campo_01,
       tresk_fis.gia_xml(2, 'codgEspecfOutrosCreditos', tresk_fis.gia_subitem(h.codigo_subitem)) campo_02,
       tresk_fis.gia_xml(2, 'valrEspecfOutrosCreditos', tresk_fis.gia_valor_xml(sum(i.valor))) campo_03,
       ' </ANEXOVI>' campo_04
--#include ItensDoPeriodo
   and i.valor > 0
--#include ItemDeHistoricoDaGia
   and h.tipo = 'C'
   and h.estorno = 0
 group by tresk_fis.gia_subitem(h.codigo_subitem)
 order by 3
