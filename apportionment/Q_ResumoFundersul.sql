-- FUNDERSUL lines of the period that go to the EFD and GIA, with the company's book parameters
-- (obligation 90 and revenue code 910 when the company names none).
select i.data_vencimento, i.valor,
       coalesce(p.id_tabela_obrigacao_fundersul, 90) as id_tabela_obrigacao_icms,
       coalesce(nullif(trim(p.codigo_receita_fundersul), ''), '910') as codigo_receita_efd,
       0 as zero,
       i.id_apuracao_icms_item
  from tresk_fis.apuracao_icms_item i
  join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
  join tresk_fis.apuracao_icms a on a.id_apuracao_icms = i.id_apuracao_icms
  left join tresk_fis.parametro_livros p on p.codigo_empresa = a.codigo_empresa
 where i.id_apuracao_icms = :id_apuracao_icms
   and i.origem = 'U'
   and h.efd_gia = 1
 order by i.id_apuracao_icms_item
