-- Record 0100 of layouts 005 to 013 and 016: the accountant.
-- The accountant of the period and the accounting office; only the first row counts.
select /*PRG# 8819*/ '0100' reg,
       coalesce(substr(tresk.retira_espacos(a.nome_contador), 1, 100), ' ') nome,
       coalesce(substr(lpad(nullif(translate(a.cpf_contador, '-./ ', ''), ''), 11, '0'), 1, 11), ' ') cpf,
       coalesce(substr(nullif(translate(a.crc_contador, '-./ ', ''), ''), 1, 15), ' ') crc,
       case when o.tipo_entidade = 'J' then coalesce(tresk.cnpj_do_campo(o.cpf_cnpj, 'J'), ' ') else ' ' end cnpj,
       coalesce(substr(tresk.retira_espacos(nullif(translate(o.cep, '.-', ''), '')), 1, 8), ' ') cep,
       coalesce(substr(tresk.retira_espacos(o.endereco), 1, 60), ' ') "end",
       coalesce(substr(tresk.retira_espacos(o.numero), 1, 10), ' ') num,
       coalesce(substr(tresk.retira_espacos(o.complemento_endereco), 1, 60), ' ') compl,
       coalesce(substr(tresk.retira_espacos(o.bairro), 1, 60), ' ') bairro,
       coalesce(substr(nullif(translate(o.fone, '-() ', ''), ''), 1, 11), ' ') fone,
       coalesce(substr(nullif(translate(o.fax, '-() ', ''), ''), 1, 11), ' ') fax,
       coalesce(substr(tresk.retira_espacos(coalesce(ct.e_mail, o.e_mail)), 1, 100), ' ') email,
       coalesce(lpad(cast(coalesce(oc.codigo_municipio_ibge, ec.codigo_municipio_ibge) as text), 7, '0'), ' ') cod_mun,
       a.codigo_empresa,
       a.cpf_contador,
       ct.cpf_cnpj,
       a.id_entidade_escritorio,
       -- the office's text as stored where the line writes it (a legal entity's) and its type,
       -- which the CNPJ check reads
       case when o.tipo_entidade = 'J' then o.cpf_cnpj end cnpj_escritorio, o.tipo_entidade tipo_escritorio
--#include ContadorDoPeriodo0100
