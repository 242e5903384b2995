-- CFOPs of documents with tax substitution whose operation has no "Operação ST DIEF".
--#include GrupoDaEmpresa
-- The period's lines are read once: joined inline, the planner reads both views again for every
-- CFOP of the list.
, linhas as materialized (
  select v.cfop, v.valor_icms_st_total
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
     and v.situacao_nfe not in ('C', 'G')
  union all
  select v.cfop, v.valor_icms_st_total
    from tresk_fis.v_nota_saida_icms v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
     and v.situacao_nfe not in ('C', 'G')
)
select string_agg(distinct btrim(l.cfop::text), ',' order by btrim(l.cfop::text)) cfops
  from linhas l
  join tresk_mat.natureza_operacao n on n.codigo_natureza_operacao = l.cfop
 where nullif(btrim(n.operacao_st_dief), '') is null
   and coalesce(l.valor_icms_st_total, 0) > 0
