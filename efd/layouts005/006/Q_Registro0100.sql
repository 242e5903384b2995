-- The accountant of the period and the accounting office; only the first row counts. Each text
-- is cut to the field's size, as the later layouts cut it.
select /*PRG# 8819*/ '0100' reg,
       coalesce(substr(tresk.retira_espacos(a.nome_contador), 1, 100), ' ') nome,
       coalesce(substr(lpad(nullif(translate(a.cpf_contador, '-./ ', ''), ''), 11, '0'), 1, 11), ' ') cpf,
       coalesce(substr(nullif(translate(a.crc_contador, '-./ ', ''), ''), 1, 15), ' ') crc,
       coalesce(tresk.cnpj_do_campo(o.cpf_cnpj, o.tipo_entidade), ' ') cnpj,
       coalesce(tresk.retira_espacos(nullif(translate(o.cep, '.-', ''), '')), ' ') cep,
       coalesce(substr(tresk.retira_espacos(o.endereco), 1, 60), ' ') "end",
       coalesce(substr(tresk.retira_espacos(o.numero), 1, 10), ' ') num,
       coalesce(substr(tresk.retira_espacos(o.complemento_endereco), 1, 60), ' ') compl,
       coalesce(substr(tresk.retira_espacos(o.bairro), 1, 60), ' ') bairro,
       coalesce(nullif(translate(o.fone, '-() ', ''), ''), ' ') fone,
       coalesce(nullif(translate(o.fax, '-() ', ''), ''), ' ') fax,
       coalesce(tresk.retira_espacos(ct.e_mail), ' ') email,
       coalesce(lpad(cast(coalesce(oc.codigo_municipio_ibge, ec.codigo_municipio_ibge) as text), 7, '0'), ' ') cod_mun,
       a.codigo_empresa,
       -- the office's text as stored and its type, which the CNPJ check reads
       o.cpf_cnpj cnpj_escritorio, o.tipo_entidade tipo_escritorio
--#include ContadorDoPeriodo0100
