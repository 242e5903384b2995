-- Record 88-10, the declarant. The registration field takes the registration's digits, without
-- its dots and hyphen, and the CNPJ field the CNPJ without its dots, slash and hyphen. Every field keeps its width when its value is missing, so that the fields
-- after it stay where the state's program reads them (687 characters).
--#include GrupoDaEmpresa
select '88' registro, '10' subtipo, '1' periodicidade, to_char(a.data_inicial, 'MMYYYY') referencia,
       rpad(coalesce(a.tipo_declaracao_dief, ''), 2) tipo_declaracao_dief, '0' movimento,
       rpad(coalesce(tresk.so_numero(e.inscricao_estadual), ''), 9, '0') inscricao_estadual,
       rpad(coalesce(tresk.cnpj_do_campo(e.cgc, e.tipo_pessoa), ''), 14, '0') cnpj,
       rpad(coalesce(e.razao_social, ''), 130) razao_social,
       rpad(coalesce(e.nome_fantasia, ''), 130) nome_fantasia,
       rpad(coalesce(tresk_fis.formata_logradouro(e.endereco, 'T'), ''), 5) tipo_logradouro,
       rpad(coalesce(tresk_fis.formata_logradouro(e.endereco, 'L'), ''), 60) logradouro,
       rpad(coalesce(tresk_fis.formata_logradouro(e.endereco, 'N'), ''), 8) numero,
       rpad(' ', 30) complemento,
       rpad(coalesce(e.bairro, ''), 30) bairro,
       coalesce(lpad(cid.codigo_gia::text, 6, '0'), rpad(' ', 6)) municipio,
       rpad(coalesce(e.uf, ''), 2) uf,
       rpad(coalesce(replace(e.cep, '-', ''), ''), 8) cep,
       lpad(substr(f.fone, 1, 2), 5) ddd,
       lpad(substr(f.fone, 3), 10) fone,
       rpad(coalesce(e.e_mail, ' '), 60) e_mail,
       rpad(coalesce(a.tipo_tributacao_imposto_dief::text, ''), 1) tributacao,
       rpad(coalesce(a.forma_tributacao_imposto_dief::text, ''), 1) forma_tributacao,
       rpad(coalesce(a.tipo_contribuinte_dief::text, ''), 1) tipo_contribuinte,
       cast(:anexo_iii as text) anexo_iii,
       '1' anexo_i,
       rpad(coalesce(a.crc_contador_dief, ' '), 7) crc,
       rpad(coalesce(a.uf_contador_dief, ''), 2) uf_contador,
       rpad(coalesce(a.nome_contador_dief, ''), 60) nome_contador,
       rpad(substr(f.fone_contador, 1, 2), 5) ddd_contador,
       rpad(substr(f.fone_contador, 3), 10) fone_contador,
       rpad(coalesce(a.email_contador_dief, ''), 60) email_contador,
       rpad(tresk_fis.dief_cpf_cnpj(a.cpf_contador_dief, false), 14) cpf_contador,
       coalesce(a.troca_municipio_dief::text, ' ') troca_municipio,
       '1' anexo_v,
       '1' anexo_i_mensal
  from tresk_fis.apuracao_icms a
  join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
  left join tresk_fin.cep c on c.cep = replace(e.cep, '-', '')
  left join tresk_fin.cidade cid on cid.id_cidade = c.codigo_cidade
 cross join lateral (
   select translate(coalesce(e.fone, ''), '()- ', '') fone,
          translate(coalesce(a.telefone_contador_dief, ''), '()- ', '') fone_contador) f
 where a.id_apuracao_icms = cast(:apuracao as numeric)
   and a.codigo_empresa in (select codigo_empresa from grupo)
