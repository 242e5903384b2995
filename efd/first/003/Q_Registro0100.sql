-- The accountant of the fiscal year covering the whole period: of the head company when a listed
-- company is a branch, else of the listed companies. The office's texts are cut to the field's size.
with listadas as (select k.numero codigo_empresa from tresk.clausula_in k where k.chave = 1),
matrizes as (
  select f.codigo_empresa from tresk_fis.filial f
   where f.codigo_empresa_filial in (select codigo_empresa from listadas) and f.coligada = 0
),
alvo as (
  select codigo_empresa from matrizes
  union
  select codigo_empresa from listadas where not exists (select 1 from matrizes)
)
select /*PRG# 8424*/ '0100' reg,
       substr(case when cast(:cod_ver as text) = '002' then x.contador_nome else tresk.retira_espacos(x.contador_nome) end, 1, 100) nome,
       translate(x.contador_cpf, '-./ ', '') cpf,
       substr(translate(x.contador_crc, '-./ ', ''), 1, 15) crc,
       tresk.cnpj_do_campo(x.cnpj_escritorio_contabil, 'J') cnpj,
       translate(x.cep_escritorio_contabil, '.- ', '') cep,
       substr(x.end_escritorio_contabil, 1, 60) "end",
       substr(x.num_escritorio_contabil, 1, 10) num,
       substr(x.compl_escritorio_contabil, 1, 60) compl,
       substr(x.bairro_escritorio_contabil, 1, 60) bairro,
       translate(x.fone_escritorio_contabil, '-() ', '') fone,
       translate(x.fax_escritorio_contabil, '-() ', '') fax,
       coalesce(x.email_escritorio_contabil, x.contador_email) email,
       to_char(c.codigo_municipio_ibge, 'FM0000000') cod_mun,
       -- the office's text as stored, which the CNPJ check reads
       x.cnpj_escritorio_contabil cnpj_escritorio
  from tresk_fis.configuracao_exercicio x
  left join tresk_fin.cep p on p.cep = x.cep_escritorio_contabil
  left join tresk_fin.cidade c on c.id_cidade = p.codigo_cidade
 where x.codigo_empresa in (select codigo_empresa from alvo)
   and x.data_inicio <= cast(:data_inicial as date)
   and x.data_final >= cast(:data_final as date)
 order by x.id_configuracao_exercicio
