-- CIAP movements of the period, per asset and instalment: the period's instalments (an asset
-- acquired in the period as 'IM', the others as the opening balance 'SI'), and for an asset
-- written off in the period its 'BA' line and, while its ledger row is active, its 'OT' line.
-- The asset code is the one of record 0300 (15 characters) in every line. saldo_in_icms and
-- som_parc are the sums over the whole result that record G110 takes from the first row.
with grupo as (
--#include EmpresasDoGrupo
),
movimentos as (
  select x.cod_ind_bem, x.dt_mov, x.tipo_mov, x.id_bem, x.numero_parcela, x.vl_parc,
         sum(x.vl_op) vl_op, 0 vl_st, 0 vl_frt, 0 vl_dif
    from (select substr(b.codigo_bem, 1, 15) cod_ind_bem,
                 case when b.data_aquisicao between :DATA_INICIAL and :DATA_FINAL
                      then b.data_aquisicao else cast(:DATA_INICIAL as date) end dt_mov,
                 case when b.data_aquisicao between :DATA_INICIAL and :DATA_FINAL then 'IM' else 'SI' end tipo_mov,
                 b.id_bem,
                 c.numero_parcela,
                 trunc(c.valor, 2) vl_parc,
                 coalesce(b.valor_original_ciap, 0) vl_op
            from tresk_fis.bem b
            join tresk_fis.conta_corrente_ciap c on c.id_bem = b.id_bem
           where b.codigo_empresa in (select codigo_empresa from grupo)
             and c.data_referencia between :DATA_INICIAL and :DATA_FINAL
             and ((c.ativo = 1 and (b.data_baixa is null or b.data_baixa >= :DATA_INICIAL))
                  or (c.ativo = 0 and b.data_baixa between :DATA_INICIAL and :DATA_FINAL))) x
   group by x.cod_ind_bem, x.dt_mov, x.tipo_mov, x.id_bem, x.numero_parcela, x.vl_parc
  union
  select substr(b.codigo_bem, 1, 15), c.data_referencia, 'BA', b.id_bem, 0, 0, 0, 0, 0, 0
    from tresk_fis.bem b
    join tresk_fis.conta_corrente_ciap c on c.id_bem = b.id_bem
   where b.codigo_empresa in (select codigo_empresa from grupo)
     and c.data_referencia between :DATA_INICIAL and :DATA_FINAL
     and b.data_baixa between :DATA_INICIAL and :DATA_FINAL
  union
  select substr(b.codigo_bem, 1, 15), b.data_baixa, 'OT', b.id_bem, 0, 0, 0, 0, 0, 0
    from tresk_fis.bem b
    join tresk_fis.conta_corrente_ciap c on c.id_bem = b.id_bem
   where b.codigo_empresa in (select codigo_empresa from grupo)
     and c.data_referencia between :DATA_INICIAL and :DATA_FINAL
     and c.ativo = 1
     and b.data_baixa between :DATA_INICIAL and :DATA_FINAL
)
select 'G125' reg,
       m.cod_ind_bem,
       to_char(m.dt_mov, 'ddmmyyyy') dt_mov,
       m.tipo_mov,
       replace(to_char(m.vl_op, 'fm9999999999999990.00'), '.', ',') vl_imob_icms_op,
       replace(to_char(m.vl_st, 'fm9999999999999990.00'), '.', ',') vl_imob_icms_st,
       replace(to_char(m.vl_frt, 'fm9999999999999990.00'), '.', ',') vl_imob_icms_frt,
       replace(to_char(m.vl_dif, 'fm9999999999999990.00'), '.', ',') vl_imob_icms_dif,
       lpad(cast(m.numero_parcela as text), 3, '0') num_parc,
       replace(to_char(m.vl_parc, 'fm9999999999999990.00'), '.', ',') vl_parc_pass,
       m.id_bem,
       replace(to_char(sum(case when m.tipo_mov in ('SI', 'CI') then m.vl_op + m.vl_st + m.vl_frt + m.vl_dif else 0 end)
                         over (), 'fm9999999999999990.00'), '.', ',') saldo_in_icms,
       replace(to_char(sum(m.vl_parc) over (), 'fm9999999999999990.00'), '.', ',') som_parc
  from movimentos m
 order by m.cod_ind_bem collate "C", m.numero_parcela, m.dt_mov, m.tipo_mov collate "C"
