-- Entry documents whose items C170 lists: a model other than 55, or one the company issued itself
     and c.efd_registroc170 = 1
     and coalesce(n.situacao, ' ') not in ('C', 'G')
     and (case when trim(m.codigo) in ('01', '1B', '04', '55') then trim(m.codigo) else '55' end <> '55'
          or n.emitente = 1)
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
