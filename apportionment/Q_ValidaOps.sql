-- Production schedules of the period still open on :data: of a line of any company with the
-- period company's CNPJ and state registration, programmed within the period, neither
-- cancelled nor closed, and past the line's production days. One text per schedule: its id, a
-- hyphen and the programmed day.
select t.id_tabela_pcp || '-' || to_char(t.data_programacao, 'DD/MM/YYYY') as ordem
  from tresk_pcp.tabela_pcp t
  join tresk_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao
 where l.codigo_empresa in (select e.codigo_empresa
                              from tresk_fis.empresa e
                              join tresk_fis.empresa p on trim(p.cgc) = trim(e.cgc)
                                                      and trim(p.inscricao_estadual) = trim(e.inscricao_estadual)
                             where p.codigo_empresa = :codigo_empresa)
   and t.data_programacao between :data_inicial and :data_final
   and t.situacao <> 'C'
   and t.data_fechamento is null
   and t.data_programacao + l.dias_producao * interval '1 day' < :data
