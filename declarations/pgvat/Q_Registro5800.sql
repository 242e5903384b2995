-- The period's credit adjustments.
select '5800' reg,
       tresk_fis.pgvat_valor(i.valor) valor,
       h.descricao_fundamentacao_legal
  from tresk_fis.apuracao_icms a
  join tresk_fis.apuracao_icms_item i on i.id_apuracao_icms = a.id_apuracao_icms
  join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
 where a.id_apuracao_icms = :ID_APURACAO
   and h.tipo = 'C'
   and a.codigo_empresa in (select g.codigo_empresa
                              from tresk_fis.empresa e
                              join tresk_fis.empresa g
                                on g.codigo_empresa = e.codigo_empresa
                                or (trim(g.cgc) = trim(e.cgc)
                                    and trim(g.inscricao_estadual) = trim(e.inscricao_estadual))
                             where e.codigo_empresa = :codigo_empresa)
 order by i.id_apuracao_icms_item
