select '0100' reg,
       coalesce(substr(tresk.retira_espacos(a.nome_contador), 1, 100), ' ') nome,
       coalesce(substr(lpad(nullif(replace(tresk.so_numero(a.cpf_contador), ' ', ''), ''), 11, '0'), 1, 11), ' ') cpf,
       coalesce(substr(nullif(translate(a.crc_contador, '-./ ', ''), ''), 1, 15), ' ') crc,
--#include CnpjDoEscritorio0100
       coalesce(substr(nullif(translate(o.cep, '.-', ''), ''), 1, 8), ' ') cep,
       coalesce(substr(tresk.retira_espacos(o.endereco), 1, 60), ' ') "END",
       coalesce(substr(nullif(o.numero, ''), 1, 10), ' ') num,
       coalesce(substr(tresk.retira_espacos(o.complemento_endereco), 1, 60), ' ') compl,
       coalesce(substr(tresk.retira_espacos(o.bairro), 1, 60), ' ') bairro,
       coalesce(substr(nullif(translate(o.fone, '-() ', ''), ''), 1, 11), ' ') fone,
       coalesce(substr(nullif(translate(o.fax, '-() ', ''), ''), 1, 11), ' ') fax,
       coalesce(substr(coalesce(nullif(ct.e_mail, ''), nullif(o.e_mail, '')), 1, 100), ' ') email,
       coalesce(lpad(cast(coalesce(oc.codigo_municipio_ibge, ec.codigo_municipio_ibge) as text), 7, '0'), ' ') cod_mun
  from tresk_fis.apuracao_icms a
  join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
  join tresk_fin.cep ep on ep.cep = e.cep
  join tresk_fin.cidade ec on ec.id_cidade = ep.codigo_cidade
  left join tresk_ven.entidade o on o.id_entidade = a.id_entidade_escritorio
  left join tresk_fin.cep op on op.cep = o.cep
  left join tresk_fin.cidade oc on oc.id_cidade = op.codigo_cidade
  left join lateral (
        select x.e_mail
          from tresk_ven.entidade x
--#include DocumentoDoContador0100
           and cast(tresk.so_numero(x.cpf_cnpj) as numeric) = cast(nullif(tresk.so_numero(a.cpf_contador), '') as numeric)
         order by x.id_entidade
         limit 1) ct on true
 where a.id_apuracao_icms = :id_apuracao_icms
