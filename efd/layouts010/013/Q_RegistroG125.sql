-- CIAP movements of the period: the instalment lines (equal ones are one line whose asset value
-- counts once per ledger row), then the 'BA' and 'OT' lines of the assets written off.
-- saldo_in_icms and som_parc are sums over the whole result, which G110 reads from the first row.
with instalmentos as (
  select substr(b.codigo_bem, 1, 15) cod_ind_bem,
         case when b.data_aquisicao between :DATA_INICIAL and :DATA_FINAL
              then b.data_aquisicao else cast(:DATA_INICIAL as date) end dt_mov,
         case when b.data_aquisicao between :DATA_INICIAL and :DATA_FINAL then 'IM' else 'SI' end tipo_mov,
         b.id_bem,
         c.numero_parcela,
--#include ParcelaG125
         coalesce(b.valor_original_ciap, 0) vl_op,
         b.valor_base_ciap
    from tresk_fis.bem b
    join tresk_fis.conta_corrente_ciap c on c.id_bem = b.id_bem
   where b.codigo_empresa
--#include EmpresasApuradas
     and c.data_referencia between :DATA_INICIAL and :DATA_FINAL
--#include InstalmentosG125
),
movimentos as (
  select x.cod_ind_bem, x.dt_mov, x.tipo_mov, x.id_bem, x.numero_parcela, x.vl_parc,
         sum(x.vl_op) vl_op, max(x.valor_base_ciap) valor_base_ciap
    from instalmentos x
   group by x.cod_ind_bem, x.dt_mov, x.tipo_mov, x.id_bem, x.numero_parcela, x.vl_parc
  union all
  select substr(b.codigo_bem, 1, 15), c.data_referencia, 'BA', b.id_bem, 0, 0, 0, b.valor_base_ciap
    from tresk_fis.bem b
    join tresk_fis.conta_corrente_ciap c on c.id_bem = b.id_bem
   where b.codigo_empresa
--#include EmpresasApuradas
     and c.data_referencia between :DATA_INICIAL and :DATA_FINAL
--#include BaixaG125
  union all
  select substr(b.codigo_bem, 1, 15), b.data_baixa, 'OT', b.id_bem, 0, 0, 0, b.valor_base_ciap
    from tresk_fis.bem b
    join tresk_fis.conta_corrente_ciap c on c.id_bem = b.id_bem
   where b.codigo_empresa
--#include EmpresasApuradas
     and c.data_referencia between :DATA_INICIAL and :DATA_FINAL
--#include OutrosG125
     and b.data_baixa between :DATA_INICIAL and :DATA_FINAL
)
select /*PRG# 8819*/ 'G125' reg,
       m.cod_ind_bem,
       to_char(m.dt_mov, 'ddmmyyyy') dt_mov,
       m.tipo_mov,
       replace(to_char(round(m.vl_op, 2), 'FM9999999999999990.00'), '.', ',') vl_imob_icms_op,
       '0,00' vl_imob_icms_st,
       '0,00' vl_imob_icms_frt,
       '0,00' vl_imob_icms_dif,
       lpad(cast(m.numero_parcela as text), 3, '0') num_parc,
--#include ParcelaPassivelG125
       m.id_bem,
       replace(to_char(round(sum(case when m.tipo_mov = 'SI' then m.vl_op else 0 end) over (), 2),
                       'FM9999999999999990.00'), '.', ',') saldo_in_icms,
--#include SomaParcelasG125
       '0,00' valor_icms_st,
       m.valor_base_ciap
  from movimentos m
 order by m.cod_ind_bem collate "C", m.numero_parcela, m.tipo_mov collate "C"