-- Portaria CAT 66/2018, exit documents: per document, CST, CFOP, rate and accounting value, the
-- values as the GIA counts them beside those of the EFD records C190/D190. The two sides share a
-- line only when their accounting values agree.
--#include PortariaCATGrupo
efd as (
--#include PortariaCATDocumento
         0 base_calculo_gia, 0 valor_icms_gia, 0 valor_icms_isentas_gia, 0 outras_gia,
         0 imp_ret_substituto_st_gia, 0 valor_icms_st_substituido_gia, 0 valor_ipi_outros_gia,
         sum(v.vlr_ipi_item) vlr_ipi_item, sum(v.base_calculo_icms) base_calculo_icms,
         sum(v.valor_icms) valor_icms, sum(v.base_calculo_icms_st) base_calculo_icms_st,
         sum(v.valor_icms_st) valor_icms_st, sum(v.valor_reducao_base_calculo) valor_reducao
    from tresk_fis.v_nota_saida_icms v
--#include PortariaCATFiltroEFD
--#include PortariaCATAgrupamento
),
gia as (
--#include PortariaCATDocumento
         sum(v.base_calculo_icms) base_calculo_gia, sum(v.valor_icms) valor_icms_gia,
         sum(v.valor_icms_isentas) valor_icms_isentas_gia, sum(v.valor_icms_outras) outras_gia,
         sum(v.valor_icms_st) imp_ret_substituto_st_gia, 0 valor_icms_st_substituido_gia,
         sum(v.vlr_ipi_item) valor_ipi_outros_gia,
         0 vlr_ipi_item, 0 base_calculo_icms, 0 valor_icms, 0 base_calculo_icms_st, 0 valor_icms_st,
         0 valor_reducao
    from tresk_fis.v_nota_saida_icms v
    join tresk_mat.estado uf on uf.uf = v.uf
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between :DATA_INICIAL and :DATA_FINAL
--#include PortariaCATDocumentosValidos
     and coalesce(v.isenta_valor_contabil, 0) <> 1
--#include PortariaCATExclusoes
          or uf.codigo_uf_gia not in (9, 11, 26))
--#include PortariaCATAgrupamento
  having sum(v.valor_contabil) <> 0 or sum(v.base_calculo_icms) <> 0 or sum(v.valor_icms) <> 0
      or sum(v.valor_icms_isentas) <> 0 or sum(v.valor_icms_outras) <> 0 or sum(v.valor_icms_st) <> 0
),
--#include PortariaCATLinhas
         sum(x.valor_ipi_outros_gia) valor_ipi_outros_gia,
--#include PortariaCATSomasICMS
         sum(x.valor_reducao) valor_reducao
--#include PortariaCATAjustes
