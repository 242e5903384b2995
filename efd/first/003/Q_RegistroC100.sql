-- The goods documents of the period: entries by entry book date, exits by issue date.
with docs as (
  select n.*, 0 saida, m.codigo modelo,
--#include EntradaNoLivro
--#include FiltroEntradasC100
  select n.*, 1, m.codigo,
--#include SaidasC100
              else '00' end cod_sit
    from docs
)
select /*PRG# 8424*/ 'C100' reg,
--#include IdentificacaoC100
       case when cast(:cod_ver as text) = '002' then substr(d.serie, 1, 3)
            else substr(tresk.retira_espacos(d.serie), 1, 3) end ser,
--#include ColunasC100
       replace(to_char(trunc(d.base_calculo_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(d.valor_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(trunc(coalesce(d.base_calculo_icms_st, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms_st,
       replace(to_char(trunc(coalesce(d.valor_icms_st, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_icms_st,
       -- IPI from the invoice's IPI tax rows (kind 2): credited on entries, debited on exits.
       replace(to_char(trunc(case when d.saida = 0
                                  then (select sum(t.imposto_creditado)
                                          from tresk_mat.nota_entrada e
                                          join tresk_mat.tributacao_entrada t on t.sequencial_nota_entrada = e.sequencial_nota_entrada
                                         where e.id_nota_fiscal = d.id_nota_fiscal and t.codigo_tipo_imposto = 2)
                                  else (select sum(t.imposto_debitado)
                                          from tresk_mat.nota_saida s
                                          join tresk_fis.tributacao_saida t on t.sequencial_nota_saida = s.sequencial_nota_saida
                                         where s.id_nota_fiscal = d.id_nota_fiscal and t.codigo_tipo_imposto = 2) end, 2),
                       'FM9999999999999990.00'), '.', ',') vl_ipi,
       replace(to_char(trunc(d.valor_pis, 2), 'FM9999999999999990.00'), '.', ',') vl_pis,
       replace(to_char(trunc(d.valor_cofins, 2), 'FM9999999999999990.00'), '.', ',') vl_cofins,
       '0' vl_pis_st,
       '0' vl_cofins_st,
       d.id_nota_fiscal
  from d
-- A fixed order, so that a month written again comes out the same: entries, then exits, each by the
-- day that puts it in the period and then in the order the documents were recorded.
 order by d.saida, case when d.saida = 0 then d.data_livro else d.data_emissao end, d.id_nota_fiscal
