-- The rate difference of the entries of the period's company, whatever their document's
-- record, each row truncated to 2 decimals, with the entry category's code.
difal as (
  select trunc(coalesce(v.valor_icms_diferencial, 0), 2) valor,
         substr(btrim(v.codigo_ajuste_dif_aliquota), 3, 1) p3,
         substr(btrim(v.codigo_ajuste_dif_aliquota), 4, 1) p4
    from periodo p
    join pg_temp.efd_nota_entrada v on v.codigo_empresa = p.codigo_empresa
   where v.data_saida_entrada between p.data_inicial and p.data_final
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.diferencial_aliquota_icms > 0
     and nullif(btrim(v.codigo_ajuste_dif_aliquota), '') is not null
),
-- The entries count as other credits ('O') or as ICMS ('I') when an adjustment record (C197,
-- D197) the company generates books them so; both records booking them alike still count them
-- once, so that no amount is declared and paid twice.
vezes as (
  select case when (p.gerar_registro_c197 = 1 and p.cons_dif_aliquota_c197 = 'O')
                or (p.gerar_registro_d197 = 1 and p.cons_dif_aliquota_d197 = 'O') then 1 else 0 end outros,
         case when (p.gerar_registro_c197 = 1 and p.cons_dif_aliquota_c197 = 'I')
                or (p.gerar_registro_d197 = 1 and p.cons_dif_aliquota_d197 = 'I') then 1 else 0 end icms
    from periodo p
),
-- What E110 declares as special debits, by the E116 obligation that pays it: 2 the FEEF (fund
-- items of debit histories), 3 the FUNDERSUL (fund items whatever their history), 4 the rate
-- difference of the entries booked as ICMS whose category code has '7' and '0' in positions 3
-- and 4.
debitos_especiais as (
--#include FundosE110
  union all
  select 4, d.valor * x.icms, null
    from difal d
   cross join vezes x
   where d.p3 = '7' and d.p4 = '0'
     and x.icms > 0
)
