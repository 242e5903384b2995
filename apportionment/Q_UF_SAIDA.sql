-- The period's exit items of the company group summed by participant's state: the book's
-- values as the item grid shows them. A consumer sale without a participant's state is made in
-- the company's own state.
select coalesce(nullif(btrim(v.uf), ''), v.uf_empresa) as uf,
       sum(coalesce(v.valor_contabil, 0)) as valor_contabil,
       sum(coalesce(v.base_calculo_icms, 0)) as base_calculo_icms,
       sum(coalesce(v.valor_icms, 0)) as valor_icms,
       sum(coalesce(v.valor_icms_isentas, 0)) as valor_icms_isentas,
       sum(coalesce(v.valor_icms_outras, 0)) as valor_icms_outras,
       sum(coalesce(v.base_calculo_icms_st, 0)) as base_calculo_icms_st,
       sum(coalesce(v.valor_icms_st, 0)) as valor_icms_st,
       sum(coalesce(v.vlr_ipi_item, 0)) as vlr_ipi_item
  from tresk_fis.v_nota_saida_icms v
 where v.data_emissao between :DATA_INICIAL and :DATA_FINAL
   and v.codigo_empresa in (select e2.codigo_empresa
                              from tresk_fis.empresa e1
                              join tresk_fis.empresa e2
                                on trim(e2.cgc) = trim(e1.cgc)
                               and trim(e2.inscricao_estadual) = trim(e1.inscricao_estadual)
                             where e1.codigo_empresa = :CODIGO_EMPRESA)
 group by coalesce(nullif(btrim(v.uf), ''), v.uf_empresa)
 order by coalesce(nullif(btrim(v.uf), ''), v.uf_empresa) collate "C"
