-- The obligation of a state row that the period stores, when something is due. The obligation
-- code is obligatory: a row that stores none pays the ST of its own state's exits (002) or of
-- exits to another state (999), as table 5.4 names them.
select /*PRG# 8424*/ 'E250' reg,
       coalesce(nullif(btrim(o.codigo_obrigacao), ''),
                (select case when coalesce(nullif(btrim(s.uf), ''), e.uf) = e.uf then '002' else '999' end
                   from tresk_fis.empresa e where e.codigo_empresa = a.codigo_empresa)) cod_or,
       replace(to_char(trunc(s.imposto_recolher, 2), 'FM9999999999999990.00'), '.', ',') vl_or,
       to_char(s.data_vencimento_recolher, 'DDMMYYYY') dt_vcto,
       s.codigo_receita_efd cod_rec,
       '' num_proc, '' ind_proc, '' proc, '' txt_compl,
       to_char(a.data_final, 'MMYYYY') mes_ref
  from tresk_fis.apuracao_icms_st s
  join tresk_fis.apuracao_icms a on a.id_apuracao_icms = s.id_apuracao_icms
  left join tresk_fis.tabela_obrigacao_icms o on o.id_tabela_obrigacao_icms = s.id_tabela_obrigacao_icms
 where s.id_apuracao_icms_st = :id_apuracao_icms_st
   and s.imposto_recolher > 0
