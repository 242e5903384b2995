-- the amount to pay of the period, when there is one, due on the period's own date
  select 1 parte, p.data_vencimento_recolher ordem,
         coalesce(o.codigo_obrigacao, ' ') cod_or,
         p.imposto_recolher vl_or,
         to_char(p.data_vencimento_recolher, 'ddmmyyyy') dt_vcto,
         coalesce(p.codigo_receita_efd, ' ') cod_rec,
         ' ' txt_compl,
         p.mes_ref
    from periodo p
    left join tresk_fis.tabela_obrigacao_icms o on o.id_tabela_obrigacao_icms = p.id_tabela_obrigacao_icms
   where p.imposto_recolher > 0
