-- The goods documents of the period: entries by entry book date, exits by issue date, then the
-- voided NF-e numbers of the companies.
select c.* from (
with docs as (
  select n.*, 0 saida, m.codigo modelo, 0 sw_c114,
         -- Livestock entries whose tax the books leave out (no parameters row: printed).
         (n.origem = 'FE' and coalesce(pp.imprime_imposto_livros, 1) = 0
          and exists (select 1 from tresk_nfe.item_nota x
                       where x.id_nota_fiscal = n.id_nota_fiscal and x.codigo_natureza_operacao = 2101
                         and cast(x.cst_icms as numeric) = 0)) sem_icms,
--#include EntradaNoLivro
    left join tresk_pec.parametros pp on pp.codigo_empresa = n.codigo_empresa
--#include FiltroEntradasC100
  select n.*, 1, m.codigo, c.efd_registroc114, false,
--#include SaidasC100
              when saida = 1 and sw_c114 = 1 then '08'
              else '00' end cod_sit
    from docs
)
select /*PRG# 8819*/ 'C100' reg,
--#include IdentificacaoC100
       substr(tresk.retira_espacos(d.serie), 1, 3) ser,
--#include ColunasC100
       case when d.sem_icms then '0,00'
            else replace(to_char(trunc(d.base_calculo_icms, 2), 'FM9999999999999990.00'), '.', ',') end vl_bc_icms,
       case when d.sem_icms then '0,00'
            else replace(to_char(trunc(d.valor_icms, 2), 'FM9999999999999990.00'), '.', ',') end vl_icms,
       replace(to_char(trunc(coalesce(d.base_calculo_icms_st, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms_st,
       replace(to_char(trunc(coalesce(d.valor_icms_st, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_icms_st,
       -- The IPI of the document's own tax rows; empty when it has none.
       replace(to_char(trunc(case when d.saida = 0
                                  then (select sum(t.imposto_creditado) from tresk_mat.nota_entrada ne
                                          join tresk_mat.tributacao_entrada t
                                            on t.sequencial_nota_entrada = ne.sequencial_nota_entrada
                                         where ne.id_nota_fiscal = d.id_nota_fiscal and t.codigo_tipo_imposto = 2)
                                  else (select sum(t.imposto_debitado) from tresk_mat.nota_saida ns
                                          join tresk_fis.tributacao_saida t on t.sequencial_nota_saida = ns.sequencial_nota_saida
                                         where ns.id_nota_fiscal = d.id_nota_fiscal and t.codigo_tipo_imposto = 2) end, 2),
                       'FM9999999999999990.00'), '.', ',') vl_ipi,
       replace(to_char(trunc(d.valor_pis, 2), 'FM9999999999999990.00'), '.', ',') vl_pis,
       replace(to_char(trunc(d.valor_cofins, 2), 'FM9999999999999990.00'), '.', ',') vl_cofins,
       '0' vl_pis_st,
       '0' vl_confins_st,
       d.id_nota_fiscal,
       case when d.saida = 0 then d.data_livro else d.data_emissao end dia_no_periodo
  from d
union all
select 'C100', '1', '0', null, '55', '05', u.serie, substr(cast(u.numero as text), 1, 9),
       null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null,
       null, null, null, null
  from pkg_inutilizacao_nfe.ppl_inutilizacao_nfe(:data_inicial, :data_final) u
 where u.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
) c
-- A fixed order, so that a month written again comes out the same: entries, then exits, each by the
-- day that puts it in the period and then in the order the documents were recorded; then the voided
-- numbers by series and number.
 order by c.ind_oper, c.dia_no_periodo, c.id_nota_fiscal, c.ser, length(c.num_doc), c.num_doc
