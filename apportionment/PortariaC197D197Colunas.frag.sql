select a.id_nota_fiscal_ajuste, a.id_apuracao_icms, a.id_nota_fiscal, a.cfop, a.cst, a.tipo_ajuste, a.cod_ajuste,
       a.decricao, a.aliquota_icms, a.base_calculo_icms, a.valor_icms, a.outros_valores, a.id_observacao_livro,
       v.documento, v.serie
  from tresk_nfe.nota_fiscal_ajuste a
