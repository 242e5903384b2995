-- S is the sum of the distinct instalments; the exits give the taxed or exported share T of
-- their total V. Exits that add up to 0 appropriate nothing instead of failing on the division.
with parcelas as (
--#include ParcelasCiapG110
),
soma as (
  select sum(p.valor) som_parc
    from parcelas p
  having count(*) > 0
),
saidas as (
  select v.sub_operacao_categoria, v.valor_icms, v.base_calculo_icms, v.valor_total,
         row_number() over (partition by v.id_nota_fiscal order by v.id_item_nota) item
    from tresk_fis.v_nota_saida_icms v
--#include EmpresaDaSaidaG110
     and v.data_emissao between :DATA_INICIAL and :DATA_FINAL
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.registro_efd in ('C100', 'C400', 'C500', 'D100', 'D500')
),
totais as (
  select sum(case when s.valor_icms > 0 and s.sub_operacao_categoria <> 'exp' then s.base_calculo_icms
                  when s.sub_operacao_categoria = 'exp' and s.item = 1 then s.valor_total
                  else 0 end) vl_trib_exp,
         sum(s.valor_total) vl_total
    from saidas s
),
indice as (
  select coalesce(t.vl_trib_exp, 0) vl_trib_exp,
         coalesce(t.vl_total, 0) vl_total,
         coalesce(round(t.vl_trib_exp / nullif(t.vl_total, 0), 4), 0) ind_per_sai
    from totais t
)
select /*PRG# 8819*/ 'G110' reg,
       to_char(cast(:DATA_INICIAL as date), 'ddmmyyyy') dt_ini,
       to_char(cast(:DATA_FINAL as date), 'ddmmyyyy') dt_fin,
--#include SaldoInicialG110
       replace(to_char(round(s.som_parc, 2), 'FM9999999999999990.00'), '.', ',') som_parc,
       replace(to_char(round(i.vl_trib_exp, 2), 'FM9999999999999990.00'), '.', ',') vl_trib_exp,
       replace(to_char(round(i.vl_total, 2), 'FM9999999999999990.00'), '.', ',') vl_total,
       replace(to_char(i.ind_per_sai, 'FM9999999999990.0000'), '.', ',') ind_per_sai,
       replace(to_char(round(s.som_parc * i.ind_per_sai, 2), 'FM9999999999999990.00'), '.', ',') icms_aprop,
       '0,00' som_icms_oc
  from soma s
 cross join indice i
