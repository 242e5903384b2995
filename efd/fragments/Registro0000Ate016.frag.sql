-- Row 0000 of layouts 005 to 013 and 016: the company and period; Opcoes0000 holds the options each layout reads.
select /*PRG# 8819*/ '0000' reg,
       cast(:cod_ver as text) cod_ver,
       cast(cast(:codigo_finalidade as integer) as text) cod_fin,
       to_char(a.data_inicial, 'ddmmyyyy') dt_ini,
       to_char(a.data_final, 'ddmmyyyy') dt_fim,
       substr(e.razao_social, 1, 100) nome,
       case when e.tipo_pessoa = 'J' then coalesce(tresk.cnpj_do_campo(e.cgc, 'J'), ' ') else ' ' end cnpj,
       case when e.tipo_pessoa = 'F' then coalesce(tresk.cnpj_do_campo(e.cgc, 'F'), ' ') else ' ' end cpf,
       e.uf,
       coalesce(nullif(trim(translate(e.inscricao_estadual, '.-/', '')), ''), ' ') ie,
       coalesce(lpad(cast(c.codigo_municipio_ibge as text), 7, '0'), ' ') cod_mun,
       coalesce(nullif(e.inscricao_municipal, ''), ' ') im,
       ' ' suframa,
       coalesce(e.perfil_efd, 'B') ind_perfil,
--#include Opcoes0000
  from tresk_fis.apuracao_icms a
  join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
  join tresk_fin.cep p on p.cep = e.cep
  join tresk_fin.cidade c on c.id_cidade = p.codigo_cidade
 where a.id_apuracao_icms = :id_apuracao_icms
