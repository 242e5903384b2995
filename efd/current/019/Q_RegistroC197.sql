-- The item branches stand for the document's ordinary observation: an observation of a CAT 66
-- or energy adjustment (ID_OBSERVACAO_LIVRO) gets that adjustment's own lines only.
select 'C197' reg,
--#include ColunasC197
--#include BeneficioC197
  from (
        -- rate difference of entries for use, consumption or fixed assets
        select coalesce(nullif(trim(e.cod_ajuste_difal), ''), nullif(trim(e.codigo_ajuste_dif_aliquota), '')) cod_aj,
               ' ' descr,
               coalesce(e.codigo_produto, 'M' || cast(e.codigo_material as text)) cod_item,
               trunc(coalesce(e.base_calculo_icms_diferencial, 0), 2) bc,
               trunc(coalesce(e.aliquota_icms_diferencial, 0), 2) aliq,
               trunc(case when emp.cons_dif_aliquota_c197 = 'I' then coalesce(e.valor_icms_diferencial, 0) else 0 end, 2) icms,
               trunc(case when emp.cons_dif_aliquota_c197 = 'O' then coalesce(e.valor_icms_diferencial, 0) else 0 end, 2) outros
          from pg_temp.efd_nota_entrada e
          join tresk_fis.empresa emp on emp.codigo_empresa = e.codigo_empresa
         where e.id_nota_fiscal = :ID_NOTA_FISCAL
           and e.cod_sit not in ('02', '03', '04', '05')
           and e.diferencial_aliquota_icms > 0
           and emp.gerar_registro_c197 = 1
           and coalesce(nullif(trim(e.cod_ajuste_difal), ''), nullif(trim(e.codigo_ajuste_dif_aliquota), '')) is not null
--#include ForaDosAjustesC197
        union
        -- FUNDERSUL of exits
        select 'MS70000002', ' ', coalesce(s.codigo_produto, 'M' || cast(s.codigo_material as text)),
               0, 0, trunc(s.valor_fundersul, 2), 0
          from pg_temp.efd_nota_saida s
         where s.id_nota_fiscal = :ID_NOTA_FISCAL
           and s.valor_fundersul > 0
           and s.data_emissao >= date '2019-03-01'
           and s.sequencial_categoria_pedido is not null
--#include ForaDosAjustesC197
        union
        -- presumed credit of entries
        select coalesce(nullif(trim(e.cod_ajuste_difal), ''), nullif(trim(e.codigo_ajuste_dif_aliquota), '')),
               'CRÉDITO PRESUMIDO', ' ',
               trunc(coalesce(sum(e.base_credito_presumido), 0), 2), trunc(e.aliquota_credito_presumido, 2),
               trunc(coalesce(sum(e.valor_credito_presumido), 0), 2), 0
          from pg_temp.efd_nota_entrada e
         where e.id_nota_fiscal = :ID_NOTA_FISCAL
           and e.cod_sit not in ('02', '03', '04', '05')
           and e.aliquota_credito_presumido > 0
           and e.valor_credito_presumido > 0
           and coalesce(nullif(trim(e.cod_ajuste_difal), ''), nullif(trim(e.codigo_ajuste_dif_aliquota), '')) is not null
           and :GERA_CREDITO_PRESUMIDO_C197 = 1
--#include ForaDosAjustesC197
         group by coalesce(nullif(trim(e.cod_ajuste_difal), ''), nullif(trim(e.codigo_ajuste_dif_aliquota), '')),
                  e.aliquota_credito_presumido
        union
        -- presumed credit of exits, when the period books it in E110 and not in E111
        select s.cod_ajuste_credito_presumido, 'CRÉDITO PRESUMIDO', ' ',
               trunc(coalesce(sum(s.base_credito_presumido), 0), 2), trunc(s.aliquota_credito_presumido, 2),
               trunc(coalesce(sum(s.valor_credito_presumido), 0), 2), 0
          from pg_temp.efd_nota_saida s
         where s.id_nota_fiscal = :ID_NOTA_FISCAL
           and s.aliquota_credito_presumido > 0
           and s.valor_credito_presumido > 0
           and s.data_emissao >= date '2019-03-01'
           and :GERA_PRESUMIDO_SAIDAS_C197 = 1
           -- booked as other credits (a deduction history's credit stays in E111)
           and coalesce((select h.tipo from tresk_fis.historico_icms h where h.id_historico_icms = s.id_historico_cred_presumido),
                        'C') = 'C'
--#include ForaDosAjustesC197
         group by s.cod_ajuste_credito_presumido, s.aliquota_credito_presumido
        union
        -- ICMS relief of entries
        select substr(e.cod_ajuste_icms_desonerado, 1, 10), 'ICMS DESONERADO', ' ',
               trunc(coalesce(sum(e.base_calculo_desoneracao_icms), 0), 2), trunc(e.aliq_desoneracao_icms, 2),
               trunc(coalesce(sum(e.desoneracao_valor_icms), 0), 2), 0
          from pg_temp.efd_nota_entrada e
          join tresk_fis.empresa emp on emp.codigo_empresa = e.codigo_empresa
         where e.id_nota_fiscal = :ID_NOTA_FISCAL
           and e.cod_sit not in ('02', '03', '04', '05')
           and nullif(trim(e.cod_ajuste_icms_desonerado), '') is not null
           and e.aliq_desoneracao_icms > 0
           and e.desoneracao_valor_icms > 0
           and emp.gerar_registro_c197 = 1
--#include ForaDosAjustesC197
         group by substr(e.cod_ajuste_icms_desonerado, 1, 10), e.aliq_desoneracao_icms
        union
        -- ICMS relief of exits
        select s.cod_ajuste_icms_desonerado, 'ICMS DESONERADO', ' ',
               trunc(coalesce(sum(s.base_calculo_desoneracao_icms), 0), 2), trunc(s.aliquota_desoneracao_icms, 2),
               trunc(coalesce(sum(s.valor_desoneracao_icms), 0), 2), 0
          from pg_temp.efd_nota_saida s
--#include DesoneracaoSaidasC197
           and s.data_emissao >= date '2019-03-01'
--#include ForaDosAjustesC197
         group by s.cod_ajuste_icms_desonerado, s.aliquota_desoneracao_icms
        union
        -- the CAT 66 adjustments of this observation
--#include CabecaCat66C197
               trunc(coalesce(sum(a.base_calculo_icms), 0), 2), trunc(coalesce(sum(a.aliquota_icms), 0), 2),
               trunc(coalesce(sum(a.valor_icms), 0), 2), trunc(coalesce(sum(a.outros_valores), 0), 2)
          from tresk_nfe.nota_fiscal_ajuste a
         where a.id_nota_fiscal = :ID_NOTA_FISCAL
           and a.tipo_ajuste = 'PC'
           and a.id_observacao_livro = :ID_OBSERVACAO_LIVRO
--#include AgrupamentoCat66C197
--#include AjustesDeEnergiaC197
       ) u
--#include AgrupamentoC197
 order by 2, 4
