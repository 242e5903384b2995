select 0 as selecionado,
       coalesce(v.conferido_icms, 0) as conferido_icms,
       v.id_item_nota, v.id_nota_fiscal, v.sequencial_nota,
       v.modelo, v.cod_sit, v.registro_efd,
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
  from tresk_fis.v_nota_entrada_icms_copia v
  left join tresk_mat.item_entrada ie on ie.id_item_nota = v.id_item_nota
  left join tresk_fis.categoria cb on cb.id_categoria = ie.id_categoria_bem
  -- The item's account: that of the document's first item of the same material that names one
  -- (tresk_fis.conta_contabil_item), found for the month's entries at once rather than per row.
  left join (select distinct on (ne.sequencial_nota_entrada, i.codigo_material)
                    ne.sequencial_nota_entrada, i.codigo_material, i.cod_cta_item, ne.codigo_empresa
               from tresk_nfe.nota_fiscal n
               join tresk_mat.nota_entrada ne on ne.id_nota_fiscal = n.id_nota_fiscal
               join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
              where n.tipo_documento = 0
                and coalesce(n.data_saida_entrada, n.data_emissao) between :DataInicial and :DataFinal
                and i.cod_cta_item is not null
              order by ne.sequencial_nota_entrada, i.codigo_material, i.numero_item) cta
         on cta.sequencial_nota_entrada = v.sequencial_nota and cta.codigo_material = v.codigo_material
  left join (select cc.classificacao, cc.codigo_empresa, max(cc.conta) as conta
               from tresk_fis.conta_contabil cc
              group by cc.classificacao, cc.codigo_empresa) cc
    on cc.classificacao = cta.cod_cta_item and cc.codigo_empresa = cta.codigo_empresa
 where v.data_saida_entrada between :DataInicial and :DataFinal
--#include GrupoDaEmpresaNotas
