-- Portaria CAT 66/2018, entry documents: per document, CST, CFOP, rate and accounting value, the
-- values as the GIA counts them beside those of the EFD records C190/D190. The two sides share a
-- line only when their accounting values agree.
with grupo as (
  select g.codigo_empresa
    from tresk_fis.empresa e
    join tresk_fis.empresa g
      on trim(g.cgc) = trim(e.cgc) and trim(g.inscricao_estadual) = trim(e.inscricao_estadual)
   where e.codigo_empresa = :CODIGO_EMPRESA
),
efd as (
  select v.codigo_empresa, v.id_nota_fiscal, v.documento, v.serie, v.data_saida_entrada,
         to_char(v.cst_icms, 'FM000') cst_icms, to_char(trunc(v.cfop), 'FM0000') cfop,
         coalesce(v.aliquota_icms, 0) aliquota_icms,
         sum(v.valor_contabil) valor_contabil,
         0 base_calculo_gia, 0 valor_icms_gia, 0 valor_icms_isentas_gia, 0 outras_gia,
         0 imp_ret_substituto_st_gia, 0 valor_icms_st_substituido_gia, 0 valor_ipi_outras_gia,
         sum(case when coalesce(v.aliquota_ipi, 0) <> 0 then v.vlr_ipi_item else 0 end) vlr_ipi_item,
         sum(v.base_calculo_icms) base_calculo_icms, sum(v.valor_icms) valor_icms,
         sum(v.base_calculo_icms_st) base_calculo_icms_st,
         sum(case when coalesce(v.base_calculo_icms_st, 0) <> 0 then v.valor_icms_st else 0 end) valor_icms_st,
         coalesce(sum(v.valor_reducao_base_calculo), 0)
           + coalesce(sum(v.base_calculo_desoneracao_icms * v.aliquota_desoneracao_icms / 100), 0) valor_desoneracao,
         sum(v.valor_reducao_base_calculo) valor_reducao_base_calculo,
         sum(v.base_calculo_desoneracao_icms) base_calculo_desoneracao_icms
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between :DATA_INICIAL and :DATA_FINAL
     and v.cod_sit not in ('02', '03', '04', '05')
   group by v.codigo_empresa, v.id_nota_fiscal, v.documento, v.serie, v.data_saida_entrada,
            to_char(v.cst_icms, 'FM000'), to_char(trunc(v.cfop), 'FM0000'), coalesce(v.aliquota_icms, 0)
),
gia as (
  select v.codigo_empresa, v.id_nota_fiscal, v.documento, v.serie, v.data_saida_entrada,
         to_char(v.cst_icms, 'FM000') cst_icms, to_char(trunc(v.cfop), 'FM0000') cfop,
         coalesce(v.aliquota_icms, 0) aliquota_icms,
         sum(v.valor_contabil) valor_contabil,
         sum(v.base_calculo_icms) base_calculo_gia, sum(v.valor_icms) valor_icms_gia,
         sum(v.valor_icms_isentas) valor_icms_isentas_gia,
         coalesce(sum(v.valor_icms_outras_gia), 0) - coalesce(sum(v.valor_ipi_outras_gia), 0) outras_gia,
         sum(v.valor_icms_st) imp_ret_substituto_st_gia, sum(v.valor_icms_st_substituido) valor_icms_st_substituido_gia,
         sum(v.valor_ipi_outras_gia) valor_ipi_outras_gia,
         0 vlr_ipi_item, 0 base_calculo_icms, 0 valor_icms, 0 base_calculo_icms_st, 0 valor_icms_st,
         0 valor_desoneracao, 0 valor_reducao_base_calculo, 0 base_calculo_desoneracao_icms
    from tresk_fis.v_nota_entrada_icms v
    join tresk_mat.estado uf on uf.uf = v.uf
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between :DATA_INICIAL and :DATA_FINAL
     and v.cfop is not null
     and coalesce(v.situacao_nfe, ' ') not in ('C', 'G')
     and trunc(v.cfop) not in (1602, 5602)
     and (trunc(v.cfop) <> 5927 or v.uf_empresa = 'SP')
     and (not ((v.cfop > 2000 and v.cfop < 3000) or (v.cfop > 6000 and v.cfop < 7000))
          or uf.codigo_uf_gia not in (9, 11, 26)
          -- a CT-e of a participant of code 26 counts with its interstate CFOP
          or (uf.codigo_uf_gia = 26 and upper(v.especie) = 'CTE' and cast(trunc(v.cfop) as text) like '6%'))
   group by v.codigo_empresa, v.id_nota_fiscal, v.documento, v.serie, v.data_saida_entrada,
            to_char(v.cst_icms, 'FM000'), to_char(trunc(v.cfop), 'FM0000'), coalesce(v.aliquota_icms, 0)
),
linhas as (
  select x.codigo_empresa, x.id_nota_fiscal, x.documento, x.serie, x.data_saida_entrada, x.cst_icms, x.cfop,
         x.aliquota_icms, x.valor_contabil,
         sum(x.base_calculo_gia) base_calculo_gia, sum(x.valor_icms_gia) valor_icms_gia,
         sum(x.valor_icms_isentas_gia) valor_icms_isentas_gia, sum(x.outras_gia) outras_gia,
         sum(x.imp_ret_substituto_st_gia) imp_ret_substituto_st_gia,
         sum(x.valor_icms_st_substituido_gia) valor_icms_st_substituido_gia,
         sum(x.valor_ipi_outras_gia) valor_ipi_outras_gia,
         sum(x.vlr_ipi_item) vlr_ipi_item, sum(x.base_calculo_icms) base_calculo_icms, sum(x.valor_icms) valor_icms,
         sum(x.base_calculo_icms_st) base_calculo_icms_st, sum(x.valor_icms_st) valor_icms_st,
         sum(x.valor_desoneracao) valor_desoneracao, sum(x.valor_reducao_base_calculo) valor_reducao_base_calculo,
         sum(x.base_calculo_desoneracao_icms) base_calculo_desoneracao_icms
    from (select * from efd union all select * from gia) x
   group by x.codigo_empresa, x.id_nota_fiscal, x.documento, x.serie, x.data_saida_entrada, x.cst_icms, x.cfop,
            x.aliquota_icms, x.valor_contabil
)
select l.*, p.portaria_cat, sum(p.portaria_cat) over () exite_c197_d197,
       case when p.portaria_cat > 0 then 'Sim' else 'Não' end divergencia_portaria_cat
  from linhas l
  cross join lateral (select count(*) portaria_cat
                        from tresk_nfe.nota_fiscal_ajuste a
                       where a.id_nota_fiscal = l.id_nota_fiscal
                         and a.cfop = cast(l.cfop as numeric)
                         and a.cst = cast(l.cst_icms as numeric)) p
 order by l.codigo_empresa, l.cst_icms, l.cfop, l.id_nota_fiscal, l.aliquota_icms, l.valor_contabil
