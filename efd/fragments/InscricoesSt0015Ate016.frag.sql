-- The states of the period's documents with ICMS ST, each with a registration for record 0015:
-- the company's own (when the document's state is the company's) or a substitute registration
-- the company holds (in layout 009, any) in that state. One row per state.
with entradas as (
  select v.*
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa
--#include EmpresasDoArquivo
     and greatest(v.data_saida_entrada, v.data_emissao) between :data_inicial and :data_final
     and v.aliquota_icms_st > 0
     and v.emitente = 0
),
saidas as (
  select v.*
    from tresk_fis.v_nota_saida_icms v
   where v.codigo_empresa
--#include EmpresasDoArquivo
     and v.data_emissao between :data_inicial and :data_final
     and v.aliquota_icms_st > 0
),
estados as (
  select distinct '0015' reg, v.uf uf_st, replace(e.inscricao_estadual, '.', '') id_st, v.tipo_entidade tipo_dest,
         v.id_entidade, v.origem
    from entradas v
    join tresk_fis.empresa e on e.codigo_empresa = v.codigo_empresa and e.uf = v.uf
  union all
  select distinct '0015', v.uf, replace(e.inscricao_estadual, '.', ''), v.tipo_entidade, v.id_entidade, v.origem
    from saidas v
    join tresk_fis.empresa e on e.codigo_empresa = v.codigo_empresa and e.uf = v.uf
  union all
  select distinct '0015', v.uf, replace(s.inscricao_estadual, '.', ''), v.tipo_entidade, v.id_entidade, v.origem
    from entradas v
--#include Substituto0015
  union all
  select distinct '0015', v.uf, replace(s.inscricao_estadual, '.', ''), v.tipo_entidade, v.id_entidade, v.origem
    from saidas v
--#include Substituto0015
)
select /*PRG# 8819*/ distinct on (x.uf_st) x.reg, x.uf_st, x.id_st, x.tipo_dest, x.id_entidade, x.origem
  from estados x
 order by x.uf_st
