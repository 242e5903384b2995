-- CIAP movements of the period: an SI or IM line per good and instalment, a BA line when the
-- good's last instalment falls in it and an OT line when it is written off in it (these two
-- without values). saldo_in_icms, the same on every row, is the ICMS of the SI lines.
with movimentos as (
  select b.codigo_bem,
         case when b.data_aquisicao between :DATA_INICIAL and :DATA_FINAL
              then b.data_aquisicao else cast(:DATA_INICIAL as date) end dt_mov,
         case when b.data_aquisicao between :DATA_INICIAL and :DATA_FINAL then 'IM' else 'SI' end tipo_mov,
         b.id_bem, c.numero_parcela, c.valor vl_parc,
         sum(coalesce(b.valor_original_ciap, 0)) vl_op
    from tresk_fis.bem b
    join tresk_fis.conta_corrente_ciap c on c.id_bem = b.id_bem
   where b.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and c.data_referencia between :DATA_INICIAL and :DATA_FINAL
     and (b.data_baixa is null or b.data_baixa >= :DATA_INICIAL)
   group by b.codigo_bem, b.data_aquisicao, b.id_bem, c.numero_parcela, c.valor, b.valor_base_ciap
  union all
  select b.codigo_bem, c.data_referencia, 'BA', b.id_bem, null, null, null
    from tresk_fis.bem b
    join tresk_fis.conta_corrente_ciap c on c.id_bem = b.id_bem
   where b.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and c.data_referencia between :DATA_INICIAL and :DATA_FINAL
     and c.numero_parcela = (select max(u.numero_parcela) from tresk_fis.conta_corrente_ciap u where u.id_bem = b.id_bem)
  union all
  select b.codigo_bem, b.data_baixa, 'OT', b.id_bem, null, null, null
    from tresk_fis.bem b
    join tresk_fis.conta_corrente_ciap c on c.id_bem = b.id_bem
   where b.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and c.data_referencia between :DATA_INICIAL and :DATA_FINAL
     and b.data_baixa between :DATA_INICIAL and :DATA_FINAL
)
select /*PRG# 8819*/ 'G125' reg,
       substr(m.codigo_bem, 1, 15) cod_ind_bem,
       to_char(m.dt_mov, 'ddmmyyyy') dt_mov,
       m.tipo_mov,
       replace(to_char(round(m.vl_op, 2), 'FM9999999999999990.00'), '.', ',') vl_imob_icms_op,
       case when m.tipo_mov in ('SI', 'IM') then '0,00' end vl_imob_icms_st,
       case when m.tipo_mov in ('SI', 'IM') then '0,00' end vl_imob_icms_frt,
       case when m.tipo_mov in ('SI', 'IM') then '0,00' end vl_imob_icms_dif,
       lpad(cast(m.numero_parcela as text), 3, '0') num_parc,
       replace(to_char(round(m.vl_parc, 2), 'FM9999999999999990.00'), '.', ',') vl_parc_pass,
       m.id_bem,
       replace(to_char(round(sum(case when m.tipo_mov = 'SI' then m.vl_op else 0 end) over (), 2),
                       'FM9999999999999990.00'), '.', ',') saldo_in_icms
  from movimentos m
 order by m.codigo_bem collate "C", m.numero_parcela nulls last, m.tipo_mov collate "C"
