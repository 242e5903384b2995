-- A participant abroad writes nothing of its own from the fifth field on.
select x.*
  from (select distinct '0150' reg,
       t.id_entidade_dest cod_part,
       t.nome_dest nome,
       t.codigo_pais_dest cod_pais,
       case when t.uf_dest = 'EX' then ' '
            -- a legal person's text that is no CNPJ: blank, and listed
            when tresk.tipo_participante(t.cnpj_dest, t.tipo_dest) = 'J' then coalesce(tresk.cnpj_do_campo(t.cnpj_dest, t.tipo_dest), ' ')
            else t.cpf_dest end cnpj,
       case when t.uf_dest = 'EX' then ' ' else t.inscricao_estadual_dest end ie,
       case when t.uf_dest = 'EX' then ' ' else t.uf_dest end uf,
       case when t.uf_dest = 'EX' then ' ' else t.cep end cep,
       case when t.uf_dest = 'EX' then ' ' else t.logradouro_dest end "END",
       case when t.uf_dest = 'EX' then ' ' else t.numero_dest end num,
       ' ' compl,
       case when t.uf_dest = 'EX' then ' ' else t.bairro_dest end bairro,
       case when t.uf_dest = 'EX' then ' ' else t.codigo_municipio_dest end cod_mun,
       case when t.uf_dest = 'EX' then ' ' else t.fone end fone
          from tresk_nfe.temp_inscricao_estadual_0150_pgvat t) x
 order by x.cod_part collate "C"
