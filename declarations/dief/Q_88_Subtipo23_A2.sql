-- Record 88-23, annex II: operations with tax substitution. The ST of a document is the sum of
-- its items' ST, so that a document of several items counts its ST once. A sale without a
-- participant (a consumer not identified) carries zeros for the CPF/CNPJ, as the state's program
-- takes an unidentified buyer, and the company's state, so that every line keeps its 57
-- characters.
--#include GrupoDaEmpresa
--#include DocumentosAnexoII
, linhas as (
  select 1 ordem, natureza, tipo_operacao, numero, tipo_entidade, cpf_cnpj, uf, municipio,
         sum(valor_contabil) valor_contabil, sum(valor_st) valor_st
    from entradas
   group by natureza, tipo_operacao, numero, tipo_entidade, cpf_cnpj, uf, municipio
  union all
  select 2, natureza, tipo_operacao, numero, tipo_entidade, cpf_cnpj, uf, municipio,
         sum(valor_contabil), sum(valor_st)
    from saidas
   group by natureza, tipo_operacao, numero, tipo_entidade, cpf_cnpj, uf, municipio
)
select '88' registro, '23' subtipo, l.natureza, l.tipo_operacao, l.numero,
       case when nullif(translate(coalesce(l.cpf_cnpj, ''), '-./ ', ''), '') is null then '00000000000000'
            else rpad(tresk_fis.dief_cpf_cnpj(coalesce(tresk.cnpj_do_campo(l.cpf_cnpj, l.tipo_entidade), ''),
                                         tresk.tipo_participante(l.cpf_cnpj, l.tipo_entidade) = 'F'), 14) end cpf_cnpj,
       rpad(coalesce(l.uf, ''), 2) uf,
       tresk_fis.dief_n14(l.valor_contabil) valor_contabil,
       tresk_fis.dief_n14(l.valor_st) valor_st,
       l.municipio
  from linhas l
 order by l.ordem, l.tipo_operacao, l.numero, l.cpf_cnpj, l.uf, l.municipio
