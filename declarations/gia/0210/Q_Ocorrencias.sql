-- CR 20 of the 02.10 variant: one line per sub-item of the period's items of GIA histories, with
-- the summed value and the counts of its items' reimbursement rows; QUANTIDADE (after #FIM#) is
-- the number of lines. A sub-item whose items are both the company's own and substitution ones
-- still gives one line (the reimbursement rows follow it once): the flag is own when any item is,
-- the texts those of its first item.
with itens as (
  select h.codigo_subitem, tresk_fis.gia_subitem(h.codigo_subitem) subitem,
         case a.tipo when 'P' then '0' when 'S' then '1' else '' end propria_ou_st,
         h.descricao, h.descricao_fundamentacao_legal, i.id_apuracao_icms_item, i.valor
--#include ItensDoPeriodo
     and i.valor > 0
--#include ItemDeHistoricoDaGia
), linhas as (
  select i.subitem, min(i.propria_ou_st) propria_ou_st,
         case when right(i.subitem, 2) = '99'
              then coalesce(btrim(left((array_agg(i.descricao order by i.id_apuracao_icms_item))[1], 100)), '')
              else '' end flegal,
         case when right(i.subitem, 2) = '99'
              then coalesce(btrim(left((array_agg(i.descricao_fundamentacao_legal
                                               order by i.id_apuracao_icms_item))[1], 300)), '')
              else '' end ocorrencia,
         sum(i.valor) valor,
         (select count(*) from tresk_fis.ressarcimento r
           where r.id_apuracao_icms_item in (select x.id_apuracao_icms_item from itens x where x.subitem = i.subitem)
             and r.tipo_tabela = 'Q25') q25,
         (select count(*) from tresk_fis.ressarcimento r
           where r.id_apuracao_icms_item in (select x.id_apuracao_icms_item from itens x where x.subitem = i.subitem)
             and r.tipo_tabela = 'Q26') q26,
         (select count(*) from tresk_fis.ressarcimento r
           where r.id_apuracao_icms_item in (select x.id_apuracao_icms_item from itens x where x.subitem = i.subitem)
             and r.tipo_tabela = 'Q27') q27,
         (select count(*) from tresk_fis.ressarcimento r
           where r.id_apuracao_icms_item in (select x.id_apuracao_icms_item from itens x where x.subitem = i.subitem)
             and r.tipo_tabela = 'Q28') q28
    from itens i
   group by i.subitem
)
select '20' cr,
       l.subitem codigo_subitem,
       tresk_fis.gia_valor(l.valor) valor,
       l.propria_ou_st,
       rpad(l.flegal, 100, ' ') flegal,
       rpad(l.ocorrencia, 300, ' ') ocorrencia,
       case when l.subitem in ('00218', '00219', '00704', '00705', '00706', '00707', '00729', '00730')
            then tresk_fis.gia_numero(l.q25, 4) else '0000' end q25,
       tresk_fis.gia_numero(l.q26, 4) q26,
       tresk_fis.gia_numero(l.q27, 4) q27,
       case when l.subitem in ('00220', '00221', '00740', '00741', '00223', '00744', '00745')
            then tresk_fis.gia_numero(l.q28, 4) else '0000' end q28,
       '#FIM#' fim,
       count(*) over () quantidade,
       null::numeric id_apuracao_icms_item,
       l.subitem
  from linhas l
 order by l.subitem
