-- What the state's rows of both origins leave to pay (a negative value too), per due date and
-- revenue code.
select /*PRG# 8819*/ 'E316' reg,
       '003' cod_or,
       replace(to_char(trunc(sum(d.imposto_recolher), 2), 'FM9999999999999990.00'), '.', ',') vl_or,
       to_char(d.data_vencimento_recolher, 'ddmmyyyy') dt_vcto,
       d.codigo_receita_efd cod_rec,
       ' ' num_proc,
       ' ' ind_proc,
       ' ' proc,
       ' ' txt_compl,
       to_char(a.data_final, 'mmyyyy') mes_ref
  from tresk_fis.apuracao_difal d
  join tresk_fis.apuracao_icms a on a.id_apuracao_icms = d.id_apuracao_icms
 where d.id_apuracao_icms = cast(:id_apuracao_icms as numeric)
   and d.uf = cast(:uf as text)
   and d.imposto_recolher <> 0
 group by a.data_final, d.data_vencimento_recolher, d.codigo_receita_efd
 order by d.data_vencimento_recolher, d.codigo_receita_efd collate "C"
