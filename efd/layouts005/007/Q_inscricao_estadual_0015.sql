-- The states of the period's documents with ICMS ST, each with the registration of the
-- document's participant for record 0015. One row per state.
with estados as (
  select '0015' reg, v.uf uf_st, v.rg_inscricao id_st, v.tipo_entidade tipo_dest, v.id_entidade, v.origem
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa = :codigo_empresa
     and greatest(v.data_saida_entrada, v.data_emissao) between :data_inicial and :data_final
     and v.aliquota_icms_st > 0
  union all
  select '0015', v.uf, v.rg_inscricao, v.tipo_entidade, v.id_entidade, v.origem
    from tresk_fis.v_nota_saida_icms v
   where v.codigo_empresa = :codigo_empresa
     and v.data_emissao between :data_inicial and :data_final
     and v.aliquota_icms_st > 0
)
select /*PRG# 8819*/ distinct on (x.uf_st) x.reg, x.uf_st, x.id_st, x.tipo_dest, x.id_entidade, x.origem
  from estados x
 order by x.uf_st, x.id_st
