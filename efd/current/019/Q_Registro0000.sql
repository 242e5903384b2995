select '0000' reg,
--#include Versao0000
       cast(:codigo_finalidade as text) cod_fin,
       to_char(a.data_inicial, 'ddmmyyyy') dt_ini,
       to_char(a.data_final, 'ddmmyyyy') dt_fin,
       substr(e.razao_social, 1, 100) nome,
       case when e.tipo_pessoa = 'J' then tresk.cnpj_do_campo(e.cgc, 'J') else ' ' end cnpj,
       case when e.tipo_pessoa = 'F' then coalesce(tresk.cnpj_do_campo(e.cgc, 'F'), ' ') else ' ' end cpf,
       e.uf,
       coalesce(nullif(translate(e.inscricao_estadual, '.-/', ''), ''), ' ') ie,
       coalesce(lpad(cast(c.codigo_municipio_ibge as text), 7, '0'), ' ') cod_mun,
       coalesce(nullif(e.inscricao_municipal, ''), ' ') im,
       ' ' suframa,
       coalesce(e.perfil_efd, 'B') ind_perfil,
       case when coalesce(a.atividade_preponderante, 0) <> 0 then '1' else '0' end ind_ativ,
       coalesce(a.gera_bloco_1400, 0) gera_bloco_1400,
       coalesce(a.gera_bloco_k, 0) gera_bloco_k,
       coalesce(a.tipo_doc_bloco_k, 0) tipo_doc_bloco_k,
--#include Opcoes0000
  from tresk_fis.apuracao_icms a
  join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
  join tresk_fin.cep p on p.cep = e.cep
  join tresk_fin.cidade c on c.id_cidade = p.codigo_cidade
 where a.id_apuracao_icms = :id_apuracao_icms
