select 0 as selecionado,
       coalesce(v.conferido_icms, 0) as conferido_icms,
       v.id_item_nota, v.id_nota_fiscal, v.sequencial_nota,
       v.modelo, v.cod_sit, v.registro_efd,
       ecf.codigo_pdv as ecf,
       v.especie, v.serie, v.documento, v.data_emissao, v.descricao_categoria, v.situacao_nfe,
       v.forma_emissao, v.codigo_empresa,
       v.cpf_cnpj, v.rg_inscricao, v.nome, v.codigo_municipio, v.uf, v.tipo_pessoa,
       v.suframa, v.data_validade_suframa,
       case when v.simples_nacional = 1 then 'Sim' else 'Não' end as simples_nacional,
       v.descricao_consumidor_final,
       v.ncm, v.codigo_produto, v.descricao, v.quantidade, v.unidade_medida, v.valor_unitario,
       v.valor_desconto, v.despesas_acessorias, v.total_item, v.valor_contabil, v.cfop,
       cc.conta as conta_contabil,
       v.cst_icms, v.base_calculo_icms, v.aliquota_icms, v.aliquota_reducao_icms, v.valor_icms,
       v.valor_icms_outras, v.valor_icms_isentas,
       coalesce(v.gera_estorno_debito_indevido, 0) as gera_estorno_debito_indevido,
       coalesce(v.valor_estorno_debito_indevido, 0) as valor_estorno_debito_indevido,
       v.base_calculo_desoneracao_icms, v.aliquota_desoneracao_icms, v.aliquota_reducao_desoneracao,
       v.valor_desoneracao_icms, v.motivo_desoneracao_icms, v.cod_ajuste_icms_desonerado,
       v.cst_ipi, v.base_calculo_ipi, v.aliquota_ipi, v.vlr_ipi_item, v.valor_ipi_isentas, v.valor_ipi_outras,
       v.base_calculo_icms_st, v.aliquota_icms_st, v.aliquota_reducao_icms_st, v.valor_icms_st,
       v.base_calculo_icms_uf_destino, v.aliq_icms_interna_uf_destino, v.aliquota_icms_interestadual,
       v.valor_icms_inter_uf_rem, v.valor_icms_inter_uf_destino, v.valor_combate_pobreza,
--#include CreditoPresumidoColunas
  from tresk_fis.v_nota_saida_icms_copia v
  -- The fiscal printer of the sale: its own, else the first with a Z reduction of the day for
  -- its series. Joins rather than per-row subqueries, so the month's rows can be read in
  -- parallel.
  left join (select ns.sequencial_nota_saida, p.codigo_pdv
               from tresk_mat.nota_saida ns
               left join (select pz.serie_nota, rz.data, min(rz.sequencial_pdv) as sequencial_pdv
                            from tresk_fis.reducao_z rz
                            join tresk_fin.pdv pz on pz.sequencial_pdv = rz.sequencial_pdv
                           group by pz.serie_nota, rz.data) z
                 on z.serie_nota = ns.serie and z.data = ns.data_emissao
               join tresk_fin.pdv p on p.sequencial_pdv = coalesce(ns.sequencial_pdv, z.sequencial_pdv)) ecf
    on ecf.sequencial_nota_saida = v.sequencial_nota
  -- The item's account in the chart of the company or of its branches.
  left join (select cc.classificacao, max(cc.conta) as conta
               from tresk_fis.conta_contabil cc
              where cc.codigo_empresa = :CodigoEmpresa
                 or cc.codigo_empresa in (select f.codigo_empresa from tresk_fis.filial f
                                           where f.codigo_empresa_filial = :CodigoEmpresa)
              group by cc.classificacao) cc
    on cc.classificacao = v.cod_cta_item
 where v.data_emissao between :DataInicial and :DataFinal
--#include GrupoDaEmpresaNotas
