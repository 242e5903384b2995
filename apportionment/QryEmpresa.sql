-- Company groups the user may work with: the rows of tresk_fis.empresa that share CNPJ, state
-- registration, person type and state form one group, represented by its lowest code.
select e.codigo_empresa,
       '(' || to_char(e.codigo_empresa, '09') || ') ' || e.razao_social as razao,
       substr('(' || case when e.tipo_pessoa = 'F' then 'CPF' else 'CNPJ' end || ': '
              || coalesce(tresk.formata_cnpj(btrim(e.cgc)), '') || ', IE: '
              || coalesce(tresk.formata_rg_inscricao(btrim(e.inscricao_estadual), e.tipo_pessoa, e.uf), '')
              || ') ' || e.razao_social, 1, 150) as razao_social,
       e.uf,
       e.versao_pref,
       substr(tresk.formata_cnpj(btrim(e.cgc)), 1, 22) as cgc,
       tresk.formata_rg_inscricao(btrim(e.inscricao_estadual), e.tipo_pessoa, e.uf) as ie,
       rtrim(substr(coalesce(substr(tresk.formata_cnpj(btrim(e.cgc)), 1, 22), '') || ' / '
                    || coalesce(tresk.formata_rg_inscricao(btrim(e.inscricao_estadual), e.tipo_pessoa, e.uf), ''),
                    1, 50)) as cgc_ie,
       e.data_vigencia_bloco_k,
       g.qtde_cgc,
       g.lista_empresa
  from (select min(x.codigo_empresa) as codigo_empresa,
               count(*) as qtde_cgc,
               substr(string_agg(x.codigo_empresa::text, ',' order by x.codigo_empresa), 1, 60) as lista_empresa
          from tresk_fis.empresa x
         group by btrim(x.cgc), btrim(x.inscricao_estadual), x.tipo_pessoa, x.uf) g
  join tresk_fis.empresa e on e.codigo_empresa = g.codigo_empresa
 where tresk.permissao_empresa(g.codigo_empresa) = 1
 order by razao
