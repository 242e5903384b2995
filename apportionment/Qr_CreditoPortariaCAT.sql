-- Portaria CAT 66/2018, entry documents: per document, CST, CFOP, rate and accounting value, the
-- values as the GIA counts them beside those of the EFD records C190/D190. The two sides share a
-- line only when their accounting values agree.
--#include PortariaCATGrupo
efd as (
--#include PortariaCATDocumento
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
--#include PortariaCATFiltroEFD
--#include PortariaCATAgrupamento
),
gia as (
--#include PortariaCATDocumento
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
--#include PortariaCATDocumentosValidos
--#include PortariaCATExclusoes
          or uf.codigo_uf_gia not in (9, 11, 26)
          -- a CT-e of a participant of code 26 counts with its interstate CFOP
          or (uf.codigo_uf_gia = 26 and upper(v.especie) = 'CTE' and cast(trunc(v.cfop) as text) like '6%'))
--#include PortariaCATAgrupamento
),
--#include PortariaCATLinhas
         sum(x.valor_ipi_outras_gia) valor_ipi_outras_gia,
--#include PortariaCATSomasICMS
         sum(x.valor_desoneracao) valor_desoneracao, sum(x.valor_reducao_base_calculo) valor_reducao_base_calculo,
         sum(x.base_calculo_desoneracao_icms) base_calculo_desoneracao_icms
--#include PortariaCATAjustes
