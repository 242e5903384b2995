select case when mk.id_item_nota is null then 0 else 1 end as selecionado,
       coalesce(v.conferido_icms, 0) as conferido_icms,
       v.id_item_nota, v.id_nota_fiscal, v.sequencial_nota,
       v.modelo,
--#include SituacaoDoArquivo
       v.registro_efd,
       v.especie, v.serie, v.documento, v.data_emissao, v.data_saida_entrada, v.descricao_categoria,
       v.situacao_nfe, v.forma_emissao, v.codigo_empresa,
       v.cpf_cnpj, v.rg_inscricao, v.nome, v.codigo_municipio, v.uf, v.tipo_pessoa,
       case when v.simples_nacional = 1 then 'Sim' else 'Não' end as simples_nacional,
       ie.codigo_bem_inicial, ie.id_categoria_bem, cb.descricao as categoria_bem,
       v.ncm, v.codigo_produto, v.descricao, v.quantidade, v.unidade_medida, v.valor_unitario,
       v.valor_desconto, v.despesas_acessorias, v.total_item, v.valor_contabil, v.cfop,
       case when cta.cod_cta_item is not null
            then substr(coalesce(cc.conta, cta.cod_cta_item)::varchar, 1, 100)
       end as conta_contabil,
       v.cst_icms, v.base_calculo_icms, v.aliquota_icms, v.aliquota_reducao_icms, v.valor_icms,
       v.valor_icms_outras, v.valor_icms_isentas, v.valor_desoneracao_icms,
       v.base_calculo_desoneracao_icms, v.aliq_desoneracao_icms, v.aliquota_reducao_desoneracao,
       v.desoneracao_valor_icms, v.motivo_desoneracao_icms, v.cod_ajuste_icms_desonerado,
       v.diferencial_aliquota_icms, v.valor_difal,
       v.cst_ipi, v.base_calculo_ipi, v.aliquota_ipi, v.vlr_ipi_item, v.valor_ipi_isentas, v.valor_ipi_outras,
       v.base_calculo_icms_st, v.aliquota_icms_st, v.aliquota_reducao_icms_st, v.valor_icms_st,
--#include CreditoPresumidoColunas
