-- CIAP movements of the period: an SI or IM line per asset instalment of the period (of the
-- assets the layout counts), a BA line when the asset's last instalment falls in it, an OT
-- line per ledger row of an asset written off in it. saldo_in_icms, the same on every row, is
-- the sum of the SI lines' values, which G110 reads from the first row.
with movimentos as (
  select substr(b.codigo_bem, 1, 15) cod_ind_bem, b.codigo_bem,
         case when b.data_aquisicao between :DATA_INICIAL and :DATA_FINAL
              then b.data_aquisicao else cast(:DATA_INICIAL as date) end dt_mov,
         case when b.data_aquisicao between :DATA_INICIAL and :DATA_FINAL then 'IM' else 'SI' end tipo_mov,
         b.id_bem, c.numero_parcela, c.valor vl_parc,
         sum(coalesce(b.valor_original_ciap, 0)) vl_op, max(b.valor_base_ciap) valor_base_ciap
    from tresk_fis.bem b
    join tresk_fis.conta_corrente_ciap c on c.id_bem = b.id_bem
   where b.codigo_empresa = :codigo_empresa
     and c.data_referencia between :DATA_INICIAL and :DATA_FINAL
--#include BensBaixadosG125
   group by b.codigo_bem, b.data_aquisicao, b.id_bem, c.numero_parcela, c.valor
  union all
  select substr(b.codigo_bem, 1, 15), b.codigo_bem, c.data_referencia, 'BA', b.id_bem, 0, 0, 0, b.valor_base_ciap
    from tresk_fis.bem b
    join tresk_fis.conta_corrente_ciap c on c.id_bem = b.id_bem
   where b.codigo_empresa = :codigo_empresa
     and c.data_referencia between :DATA_INICIAL and :DATA_FINAL
     and c.numero_parcela = (select max(u.numero_parcela) from tresk_fis.conta_corrente_ciap u where u.id_bem = b.id_bem)
  union all
  select substr(b.codigo_bem, 1, 15), b.codigo_bem, b.data_baixa, 'OT', b.id_bem, 0, 0, 0, b.valor_base_ciap
    from tresk_fis.bem b
    join tresk_fis.conta_corrente_ciap c on c.id_bem = b.id_bem
   where b.codigo_empresa = :codigo_empresa
     and c.data_referencia between :DATA_INICIAL and :DATA_FINAL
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
       replace(to_char(round(m.vl_parc, 2), 'FM9999999999999990.00'), '.', ',') vl_parc_pass,
       m.id_bem,
       replace(to_char(round(sum(case when m.tipo_mov = 'SI' then m.vl_op else 0 end) over (), 2),
                       'FM9999999999999990.00'), '.', ',') saldo_in_icms,
       '0,00' valor_icms_st,
       m.valor_base_ciap
  from movimentos m
 order by m.codigo_bem collate "C", m.numero_parcela, m.tipo_mov collate "C"