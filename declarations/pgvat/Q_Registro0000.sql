-- Header: the period's company. Without its postal code or city there is no line.
select '0000' reg,
       'PRODCRED' prodcred,
       '01' cod_ver,
       cast(:cod_fin as text) cod_fin,
       to_char(a.data_inicial, 'MMYYYY') periodo,
       substr(e.razao_social, 1, 100) nome_produtor,
       case when e.tipo_pessoa = 'J' then coalesce(tresk.cnpj_do_campo(e.cgc, 'J'), ' ') else ' ' end cnpj,
       coalesce(nullif(trim(translate(e.inscricao_estadual, '.-/', '')), ''), ' ') ie
  from tresk_fis.apuracao_icms a
  join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
  join tresk_fin.cep c on c.cep = e.cep
  join tresk_fin.cidade ci on ci.id_cidade = c.codigo_cidade
 where a.id_apuracao_icms = :id_apuracao_icms
