-- Record 88-23, annex II: operations with tax substitution. The ST of a document is the sum of
-- its items' ST, so that a document of several items counts its ST once. A sale without a
-- participant (a consumer not identified) carries zeros for the CPF/CNPJ, as the state's program
-- takes an unidentified buyer, and the company's state, so that every line keeps its 57
-- characters.
--#include GrupoDaEmpresa
, municipio_empresa as (
  select lpad(coalesce(cid.codigo_gia, 0)::text, 6, '0') codigo
    from tresk_fis.empresa e
    left join tresk_fin.cep c on c.cep = replace(e.cep, '-', '')
    left join tresk_fin.cidade cid on cid.id_cidade = c.codigo_cidade
   where e.codigo_empresa = :codigo_empresa_gia
), entradas as (
  select '1' natureza, case v.tipo_natureza when 'DE' then '1' else '2' end tipo_operacao,
         v.operacao_st_dief numero, v.tipo_entidade, v.cpf_cnpj, upper(v.uf) uf, '000000' municipio,
         v.valor_contabil,
         case when (v.tipo_natureza = 'DE' and v.operacao_st_dief = '1')
                or (v.tipo_natureza = 'FE' and v.operacao_st_dief in ('1', '2', '4'))
              then coalesce(v.valor_icms_st, 0) else 0 end valor_st
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between cast(:data_inicial as date) and cast(:data_final as date)
     and v.situacao_nfe not in ('C', 'G')
     and nullif(btrim(v.operacao_st_dief), '') is not null
     and ((v.tipo_natureza = 'DE' and v.operacao_st_dief <> '2') or v.tipo_natureza = 'FE')
), saidas as (
  select '2' natureza, '1' tipo_operacao, coalesce(v.operacao_st_dief, '1') numero, v.tipo_entidade,
         v.cpf_cnpj, upper(coalesce(nullif(btrim(v.uf), ''), v.uf_empresa)) uf,
         case when upper(coalesce(nullif(btrim(v.uf), ''), v.uf_empresa)) in ('PA', 'EX') then lpad(coalesce(v.codigo_gia, 0)::text, 6, '0')
              else (select codigo from municipio_empresa) end municipio,
         v.valor_contabil,
         case when coalesce(v.operacao_st_dief, '1') = '1' then coalesce(v.valor_icms_st, 0) else 0 end valor_st
    from tresk_fis.v_nota_saida_icms v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
     and v.situacao_nfe not in ('C', 'G')
     and nullif(btrim(v.operacao_st_dief), '') is not null
     and v.tipo_natureza = 'DE'
), linhas as (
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
            else rpad(tresk_fis.dief_cpf_cnpj(l.cpf_cnpj, l.tipo_entidade = 'F'), 14) end cpf_cnpj,
       rpad(coalesce(l.uf, ''), 2) uf,
       tresk_fis.dief_n14(l.valor_contabil) valor_contabil,
       tresk_fis.dief_n14(l.valor_st) valor_st,
       l.municipio
  from linhas l
 order by l.ordem, l.tipo_operacao, l.numero, l.cpf_cnpj, l.uf, l.municipio
