linhas as (
  select x.codigo_empresa, x.id_nota_fiscal, x.documento, x.serie, x.data_saida_entrada, x.cst_icms, x.cfop,
         x.aliquota_icms, x.valor_contabil,
         sum(x.base_calculo_gia) base_calculo_gia, sum(x.valor_icms_gia) valor_icms_gia,
         sum(x.valor_icms_isentas_gia) valor_icms_isentas_gia, sum(x.outras_gia) outras_gia,
         sum(x.imp_ret_substituto_st_gia) imp_ret_substituto_st_gia,
         sum(x.valor_icms_st_substituido_gia) valor_icms_st_substituido_gia,
