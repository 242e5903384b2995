-- The states where the company group withholds ICMS as substitute in the period, each with a
-- registration for the check of record 0015: the group company of that state, or the
-- substitute registration the group holds there. One row per state, the first of its state
-- in the order of the selections. The company's own state is no 0015 state (the layout
-- requires UF_ST to differ from the UF of record 0000).
with grupo as (
--#include EmpresasDoGrupo
),
entradas as (
  select v.*
    from pg_temp.efd_nota_entrada v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and greatest(v.data_saida_entrada, v.data_emissao) between :data_inicial and :data_final
     and v.emitente = 0
     and v.aliquota_icms_st > 0
),
saidas as (
  select v.*
    from pg_temp.efd_nota_saida v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between :data_inicial and :data_final
     and v.aliquota_icms_st > 0
     -- the copy is scanned only when one of the period's exit groups withholds ST
     and exists (select 1 from pg_temp.efd_itens_saidas s where s.com_st)
),
estados as (
  select 1 selecao, v.id_nota_fiscal, v.id_item_nota, v.uf_st, replace(e.inscricao_estadual, '.', '') id_st,
         v.tipo_entidade tipo_dest, v.id_entidade, v.origem
    from entradas v
    join tresk_fis.empresa e on e.codigo_empresa = v.codigo_empresa and e.uf = v.uf_st
  union all
  select 2, v.id_nota_fiscal, v.id_item_nota, v.uf_st, replace(e.inscricao_estadual, '.', ''),
         v.tipo_entidade, v.id_entidade, v.origem
    from saidas v
    join tresk_fis.empresa e on e.codigo_empresa = v.codigo_empresa and e.uf = v.uf_st
  union all
  select 3, v.id_nota_fiscal, v.id_item_nota, v.uf_st, replace(s.inscricao_estadual, '.', ''),
         v.tipo_entidade, v.id_entidade, v.origem
    from entradas v
    join tresk_fis.substituto_tributario s
      on s.uf = v.uf_st and s.codigo_empresa in (select codigo_empresa from grupo)
  union all
  select 4, v.id_nota_fiscal, v.id_item_nota, v.uf_st, replace(s.inscricao_estadual, '.', ''),
         v.tipo_entidade, v.id_entidade, v.origem
    from saidas v
    join tresk_fis.substituto_tributario s
      on s.uf = v.uf_st and s.codigo_empresa in (select codigo_empresa from grupo)
)
select distinct on (x.uf_st)
       x.uf_st,
       x.id_st,
       x.tipo_dest,
       x.id_entidade,
       x.origem,
       x.id_entidade id_entidade_dest
  from estados x
 where x.uf_st <> (select e.uf from tresk_fis.empresa e where e.codigo_empresa = :codigo_empresa)
 order by x.uf_st, x.selecao, x.id_nota_fiscal, x.id_item_nota
