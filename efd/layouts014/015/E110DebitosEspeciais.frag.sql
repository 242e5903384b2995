-- The rate difference of the entries of the period's company, whatever their record, each row
-- truncated to 2 decimals, with the entry category's code and the switches of the adjustment
-- record that books it, so that no entry is booked by both records: D197 for the documents of
-- block D (D100, D500), C197 for every other (C100, C400, C500).
difal as (
  select trunc(coalesce(v.valor_icms_diferencial, 0), 2) valor,
         substr(btrim(v.codigo_ajuste_dif_aliquota), 3, 1) p3,
         substr(btrim(v.codigo_ajuste_dif_aliquota), 4, 1) p4,
         case when v.registro_efd like 'D%' then p.gerar_registro_d197 else p.gerar_registro_c197 end gera,
         case when v.registro_efd like 'D%' then p.cons_dif_aliquota_d197 else p.cons_dif_aliquota_c197 end cons
    from periodo p
    join pg_temp.efd_nota_entrada v on v.codigo_empresa = p.codigo_empresa
   where v.data_saida_entrada between p.data_inicial and p.data_final
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.diferencial_aliquota_icms > 0
     and nullif(btrim(v.codigo_ajuste_dif_aliquota), '') is not null
),
-- What E110 declares as special debits, by the E116 obligation that pays it: 2 the FEEF (fund
-- items of debit histories), 3 the FUNDERSUL (fund items whatever their history), 4 the rate
-- difference of the entries booked as ICMS whose category code has '7' and '0' in positions 3
-- and 4.
debitos_especiais as (
--#include FundosE110
  union all
  select 4, d.valor, null
    from difal d
   where d.gera = 1 and d.cons = 'I' and d.p3 = '7' and d.p4 = '0'
)
