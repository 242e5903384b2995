-- The book's exits of the listed companies in the period: an own NF-e (model 55) only when
-- this company issued it, other models always; cancelled and denied ones left out.
   where n.tipo_documento = 1 and c.livro_fiscal = 1 and c.efd_registro0200 = 1 and c.efd_registroc170 = 1
     and coalesce(n.situacao, ' ') not in ('C', 'G')
     and (case when trim(m.codigo) in ('01', '1B', '04', '55') then trim(m.codigo) else '55' end <> '55'
          or n.emitente = 1)
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
