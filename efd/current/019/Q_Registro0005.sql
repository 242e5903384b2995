select '0005' reg,
       substr(tresk.retira_espacos(e.nome_fantasia), 1, 60) fantasia,
       coalesce(lpad(nullif(replace(e.cep, '-', ''), ''), 8, '0'), ' ') cep,
       coalesce(substr(tresk.retira_espacos(e.endereco), 1, 60), ' ') "END",
       coalesce(nullif(e.numero, ''), ' ') num,
       ' ' compl,
       e.bairro,
       coalesce(to_char(cast(nullif(translate(e.fone, '-.() ', ''), '') as numeric), 'FM0000000000'), ' ') fone,
       coalesce(to_char(cast(nullif(translate(e.fax, '-.() ', ''), '') as numeric), 'FM0000000000'), ' ') fax,
       coalesce(nullif(e.e_mail, ''), ' ') email
  from tresk_fis.apuracao_icms a
  join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
 where a.id_apuracao_icms = :id_apuracao_icms
