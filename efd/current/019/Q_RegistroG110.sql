-- The CIAP summary of the period: one row when the company group has instalments in it.
-- The instalments give the sum the exit ratio applies to; the exits give the taxed and
-- exported share. A document's total counts once, however many items it has; a period whose
-- exits add up to zero appropriates nothing instead of dividing by zero.
with grupo as (
--#include EmpresasDoGrupo
),
parcelas as (
--#include ParcelasCiapG110
),
soma as (
  select sum(coalesce(p.valor, 0)) som_parc
    from parcelas p
  having count(*) > 0
),
saidas as (
  select v.id_nota_fiscal,
         v.sub_operacao_categoria,
         v.valor_icms,
         v.base_calculo_icms,
         v.valor_total,
         row_number() over (partition by v.id_nota_fiscal order by v.id_item_nota) item
    from pg_temp.efd_nota_saida v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between :DATA_INICIAL and :DATA_FINAL
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.registro_efd in ('C100', 'C400', 'C500', 'D100', 'D500')
),
totais as (
  select sum(case when s.valor_icms > 0 and s.sub_operacao_categoria <> 'exp' then s.base_calculo_icms else 0 end)
         + sum(case when s.sub_operacao_categoria = 'exp' and s.item = 1 then s.valor_total else 0 end) vl_trib_exp,
         sum(case when s.item = 1 then s.valor_total end) vl_total
    from saidas s
),
indice as (
  select t.vl_trib_exp,
         t.vl_total,
         coalesce(round(t.vl_trib_exp / nullif(t.vl_total, 0), 4), 0) ind_per_sai
    from totais t
)
select distinct 'G110' reg,
       replace(to_char(coalesce(i.vl_trib_exp, 0), 'fm9999999999999990.00'), '.', ',') vl_trib_exp,
       replace(to_char(coalesce(i.vl_total, 0), 'fm9999999999999990.00'), '.', ',') vl_total,
       replace(to_char(i.ind_per_sai, 'fm9990.0000'), '.', ',') ind_per_sai,
       replace(to_char(round(s.som_parc * i.ind_per_sai, 2), 'fm9999999999999990.00'), '.', ',') icms_aprop,
       s.som_parc
  from soma s
 cross join indice i
