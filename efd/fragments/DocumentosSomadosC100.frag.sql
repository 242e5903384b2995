-- The last column C100 does not write, and the documents: one row per document, its columns
-- grouped, its amounts the plain sums of its items.
       case when t.cancelado then null else t.data_emissao end data_documento
  from (
        -- Sorted here, keys first: the formatted rows above are wide and slow to compare.
        select u.direcao o_direcao, u.data_e_s o_data_e_s, u.serie collate "C" o_serie,
               length(u.documento) o_tamanho, u.documento collate "C" o_documento, u.id_nota_fiscal o_id, u.*
          from (
        -- One row per document, its amounts the plain sums of its items.
--#include CabecaEntradaC100
--#include ValorDocumentoEntradaC100
               end valor_mercadoria,
               cast(e.modalidade_frete as text) ind_frt,
               e.id_nota_fiscal,
               e.uf,
               sum(coalesce(e.valor_desconto, 0)) desconto,
               sum(coalesce(e.total_item, 0)) total_itens,
--#include SomasEntradaC100
               , 0 direcao
--#include LinhasEntradaC100
                  from pg_temp.efd_nota_entrada v
--#include EmpresasC100
                   and v.data_saida_entrada between :data_inicial and :data_final
--#include SituacoesEntradaC100
         group by e.id_nota_fiscal, e.tipo_documento, e.emitente, e.cod_part, e.modelo, e.cod_sit, e.serie, e.documento,
                  e.chave_acesso, e.data_emissao, e.data_saida_entrada, e.valor_total, e.forma_pagamento, e.origem,
                  e.total_produtos, e.modalidade_frete, e.uf
        union all
--#include CabecaSaidaC100
               sum(coalesce(s.total_item, 0)) valor_mercadoria,
               case when trim(s.modelo) = '65' then '9' else cast(s.modalidade_frete as text) end ind_frt,
               s.id_nota_fiscal,
               s.uf,
               sum(coalesce(s.valor_desconto, 0)) desconto,
               sum(coalesce(s.total_item, 0)) total_itens,
               sum(coalesce(s.valor_frete, 0)) frete,
               sum(coalesce(s.despesas_acessorias, 0)) despesas,
               sum(coalesce(s.base_calculo_icms, 0)) base_icms,
               sum(coalesce(s.valor_icms, 0)) icms,
               sum(coalesce(s.base_calculo_icms_st, 0)) base_st,
               sum(coalesce(s.valor_icms_st, 0)) st,
               sum(coalesce(s.vlr_ipi_item, 0)) ipi,
               sum(coalesce(s.valor_pis, 0)) pis,
               sum(coalesce(s.valor_cofins, 0)) cofins,
               1 direcao
          from pg_temp.efd_nota_saida s
         where s.codigo_empresa in (select g.codigo_empresa
                                      from tresk_fis.empresa g
                                      join tresk_fis.empresa x on (trim(x.cgc) = trim(g.cgc)
                                                              and trim(x.inscricao_estadual) = trim(g.inscricao_estadual)
                                                              and (x.codigo_empresa = g.codigo_empresa or
--#include GrupoDeclarado
                                                                  ))
                                     where x.codigo_empresa = :codigo_empresa)
           and s.data_emissao between :data_inicial and :data_final
--#include SituacoesSaidaC100
         group by s.id_nota_fiscal, s.tipo_documento, s.emitente, s.cod_part, s.modelo, s.cod_sit, s.serie, s.documento,
                  s.chave_acesso, s.data_emissao, s.valor_total, s.forma_pagamento, s.origem, s.total_produtos,
                  s.modalidade_frete, s.uf
               ) u
         order by 1, 2, 3, 4, 5, 6
       ) t
 -- entries, then exits, each in book order
 order by t.o_direcao, t.o_data_e_s, t.o_serie, t.o_tamanho, t.o_documento, t.o_id
