-- The period with its company's city, its accounting office and the accountant's own registry
-- row (matched by the digits of the CPF); the first row counts.
  from tresk_fis.apuracao_icms a
  join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
  join tresk_fin.cep ep on ep.cep = e.cep
  join tresk_fin.cidade ec on ec.id_cidade = ep.codigo_cidade
  left join tresk_ven.entidade o on o.id_entidade = a.id_entidade_escritorio
  left join tresk_fin.cep op on op.cep = o.cep
  left join tresk_fin.cidade oc on oc.id_cidade = op.codigo_cidade
  left join tresk_ven.entidade ct
    on tresk.so_numero(ct.cpf_cnpj) ~ '^[0-9]+$'
   and tresk.so_numero(a.cpf_contador) ~ '^[0-9]+$'
   and cast(tresk.so_numero(ct.cpf_cnpj) as numeric) = cast(tresk.so_numero(a.cpf_contador) as numeric)
 where a.id_apuracao_icms = :id_apuracao_icms
 order by ct.id_entidade
 limit 1
