-- The participants of the listed companies' documents of the period, one row per participant,
-- with what the registration check needs.
with docs as (
  select n.id_entidade_dest, n.tipo_dest, n.cnpj_cpf_dest, n.inscricao_estadual_dest, n.uf_dest, n.origem
--#include EntradasDoPeriodo0150
  union all
  select n.id_entidade_dest, n.tipo_dest, n.cnpj_cpf_dest, n.inscricao_estadual_dest, n.uf_dest, n.origem
--#include SaidasDoPeriodo0150
  union all
  -- the suppliers and customers of the transport notes of the books
  select e.id_entidade, e.tipo_entidade, e.cpf_cnpj, e.rg_inscricao, e.uf, cast(null as varchar) origem
--#include FretesDeEntrada0150
  union all
  select e.id_entidade, e.tipo_entidade, e.cpf_cnpj, e.rg_inscricao, e.uf, cast(null as varchar) origem
--#include FretesDeSaida0150
),
um as (
  select d.*, row_number() over (partition by d.id_entidade_dest order by d.cnpj_cpf_dest) r
    from docs d where d.id_entidade_dest is not null
)
select /*PRG# 8424*/
--#include Participante0150
       trim(e.endereco) "end",
       substr(e.numero, 1, 10) num,
       trim(e.bairro) bairro,
       u.tipo_dest tipo, u.uf_dest uf, u.origem, cast(cl.codigo_cliente as text) codigo_cliente
  from um u
  left join tresk_fin.cliente cl on cl.id_entidade = u.id_entidade_dest
--#include EnderecoDoParticipante0150
 where u.r = 1
 order by u.id_entidade_dest
