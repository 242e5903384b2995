-- The participants of the listed companies' documents of the period, one row per participant.
-- Street and district are cut to the field's 60 characters.
with docs as (
  select n.id_entidade_dest, n.tipo_dest, n.cnpj_cpf_dest, n.inscricao_estadual_dest, n.uf_dest
--#include EntradasDoPeriodo0150
  union all
  select n.id_entidade_dest, n.tipo_dest, n.cnpj_cpf_dest, n.inscricao_estadual_dest, n.uf_dest
--#include SaidasDoPeriodo0150
  union all
  -- the suppliers and customers of the transport notes of the books
  select e.id_entidade, e.tipo_entidade, e.cpf_cnpj, e.rg_inscricao, e.uf
--#include FretesDeEntrada0150
  union all
  select e.id_entidade, e.tipo_entidade, e.cpf_cnpj, e.rg_inscricao, e.uf
--#include FretesDeSaida0150
),
um as (
  select d.*, row_number() over (partition by d.id_entidade_dest order by d.cnpj_cpf_dest) r
    from docs d where d.id_entidade_dest is not null
)
select /*PRG# 8424*/ '0150' reg,
--#include Participante0150
       substr(trim(e.endereco), 1, 60) "end",
       substr(e.numero, 1, 10) num,
       substr(trim(e.bairro), 1, 60) bairro
  from um u
--#include EnderecoDoParticipante0150
 where u.r = 1
 order by u.id_entidade_dest
