select /*PRG# 8424*/ '0000' reg,
       cast(:cod_ver as text) cod_ver,
       cast(cast(:codigo_finalidade as integer) as text) cod_fin,
       to_char(cast(:data_inicial as date), 'DDMMYYYY') dt_ini,
       to_char(cast(:data_final as date), 'DDMMYYYY') dt_fin,
       substr(e.razao_social, 1, 100) nome,
       case when e.tipo_pessoa = 'J' then tresk.cnpj_do_campo(e.cgc, 'J') end cnpj,
       -- a company has no CPF: empty, never a blank, which the official layout refuses
       case when e.tipo_pessoa = 'F' then tresk.cnpj_do_campo(e.cgc, 'F') end cpf,
       e.uf,
       translate(e.inscricao_estadual, '.-/', '') ie,
       to_char(c.codigo_municipio_ibge, 'FM0000000') cod_mun,
       e.inscricao_municipal im,
       case when cast(:cod_ver as text) = '002' then 'B' else coalesce(nullif(trim(e.perfil_efd), ''), 'B') end ind_perfil,
       '0' ind_ativ
  from tresk_fis.empresa e
  join tresk_fin.cep p on p.cep = e.cep
  join tresk_fin.cidade c on c.id_cidade = p.codigo_cidade
 where e.codigo_empresa = :codigo_empresa
