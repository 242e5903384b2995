-- CR 20, occurrences: one line per adjustment item of positive value of the period, with the
-- counts of its reimbursement rows; QUANTIDADE (after #FIM#) is the number of lines.
select '20' cr,
       tresk_fis.gia_subitem(h.codigo_subitem) codigo_subitem,
       tresk_fis.gia_valor(i.valor) valor,
       case a.tipo when 'P' then '0' when 'S' then '1' else '' end propria_ou_st,
       rpad(case when right(tresk_fis.gia_subitem(h.codigo_subitem), 2) = '99'
                 then coalesce(btrim(left(h.descricao, 100)), '') else '' end, 100, ' ') flegal,
       rpad(case when right(tresk_fis.gia_subitem(h.codigo_subitem), 2) = '99'
                 then coalesce(btrim(left(h.descricao_fundamentacao_legal, 300)), '') else '' end, 300, ' ') ocorrencia,
       case when tresk_fis.gia_subitem(h.codigo_subitem) in ('00218', '00219', '00704', '00705', '00706', '00707',
                                                             '00729', '00730')
            then tresk_fis.gia_numero((select count(*) from tresk_fis.ressarcimento r
                                        where r.id_apuracao_icms_item = i.id_apuracao_icms_item), 4)
            else '0000' end q25,
       tresk_fis.gia_numero((select count(*) from tresk_fis.ressarcimento r
                              where r.id_apuracao_icms_item = i.id_apuracao_icms_item and r.tipo_tabela = 'Q26'), 4) q26,
       tresk_fis.gia_numero((select count(*) from tresk_fis.ressarcimento r
                              where r.id_apuracao_icms_item = i.id_apuracao_icms_item and r.tipo_tabela = 'Q27'), 4) q27,
       case when tresk_fis.gia_subitem(h.codigo_subitem) in ('00220', '00221', '00740', '00741', '00223', '00744',
                                                             '00745')
            then tresk_fis.gia_numero((select count(*) from tresk_fis.ressarcimento r
                                        where r.id_apuracao_icms_item = i.id_apuracao_icms_item
                                          and r.tipo_tabela = 'Q28'), 4)
            else '0000' end q28,
       '#FIM#' fim,
       count(*) over () quantidade,
       i.id_apuracao_icms_item,
       tresk_fis.gia_subitem(h.codigo_subitem) subitem
--#include ItensDoPeriodo
   and i.valor > 0
 order by h.codigo_subitem, 4, i.id_apuracao_icms_item
