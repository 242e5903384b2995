-- C197 of the period's C100 list, under the C195 lines of pg_temp.efd_c195 (the rows of
-- Q_RegistroC195Periodo numbered in their order, efd_linha) that the run asks them for: the
-- first line of each document and every later one of a CAT 66 or energy adjustment; each with
-- the rows Q_RegistroC197 gives for that document and observation, in line order.
with k as (
  select c.efd_ordem, c.efd_linha, c.id_nota_fiscal, c.id_observacao_fiscal_ajuste id_observacao_livro
    from (select x.*, min(x.efd_linha) over (partition by x.efd_ordem) primeira from pg_temp.efd_c195 x) c
   where c.efd_linha = c.primeira or c.id_observacao_fiscal_ajuste > 0
),
-- The items of k's documents, read document by document (offset 0 keeps the lookups by id;
-- the views are not read whole) on the columns the branches below use; each branch applies
-- its own conditions.
ke as materialized (
  select k.efd_ordem, k.efd_linha, k.id_observacao_livro, e.*
    from k
   cross join lateral (
         select e.codigo_empresa, e.cod_sit, e.diferencial_aliquota_icms, e.cod_ajuste_difal, e.codigo_ajuste_dif_aliquota,
                e.codigo_produto, e.codigo_material, e.base_calculo_icms_diferencial, e.aliquota_icms_diferencial,
                e.valor_icms_diferencial, e.base_credito_presumido, e.aliquota_credito_presumido, e.valor_credito_presumido,
                e.cod_ajuste_icms_desonerado, e.base_calculo_desoneracao_icms, e.aliq_desoneracao_icms, e.desoneracao_valor_icms
           from pg_temp.efd_nota_entrada e
          where e.id_nota_fiscal = k.id_nota_fiscal
            and e.cod_sit not in ('02', '03', '04', '05')
         offset 0) e
),
ks as materialized (
  select k.efd_ordem, k.efd_linha, k.id_observacao_livro, s.*
    from k
   cross join lateral (
         select s.codigo_empresa, s.data_emissao, s.sequencial_categoria_pedido, s.codigo_produto, s.codigo_material,
                s.valor_fundersul, s.base_credito_presumido, s.aliquota_credito_presumido, s.valor_credito_presumido,
                s.cod_ajuste_credito_presumido, s.base_calculo_desoneracao_icms, s.aliquota_desoneracao_icms,
                s.valor_desoneracao_icms, s.cod_ajuste_icms_desonerado, s.id_historico_cred_presumido
           from pg_temp.efd_nota_saida s
          where s.id_nota_fiscal = k.id_nota_fiscal
            and s.data_emissao >= date '2019-03-01'
         offset 0) s
)
select 'C197' reg,
       substr(u.cod_aj, 1, 10) cod_aj,
       max(u.descr) descr_compl_aj,
       u.cod_item,
       replace(to_char(sum(u.bc), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(sum(u.aliq), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(sum(u.icms), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(sum(u.outros), 'FM9999999999999990.00'), '.', ',') vl_outros
--#include BeneficioC197Periodo
       , u.efd_ordem,
       u.efd_linha
  from (
        -- rate difference of entries for use, consumption or fixed assets
        select e.efd_ordem, e.efd_linha, coalesce(nullif(trim(e.cod_ajuste_difal), ''), nullif(trim(e.codigo_ajuste_dif_aliquota), '')) cod_aj,
               ' ' descr,
               coalesce(e.codigo_produto, 'M' || cast(e.codigo_material as text)) cod_item,
               trunc(coalesce(e.base_calculo_icms_diferencial, 0), 2) bc,
               trunc(coalesce(e.aliquota_icms_diferencial, 0), 2) aliq,
               trunc(case when emp.cons_dif_aliquota_c197 = 'I' then coalesce(e.valor_icms_diferencial, 0) else 0 end, 2) icms,
               trunc(case when emp.cons_dif_aliquota_c197 = 'O' then coalesce(e.valor_icms_diferencial, 0) else 0 end, 2) outros,
               null::varchar ind_beneficio
          from ke e
          join tresk_fis.empresa emp on emp.codigo_empresa = e.codigo_empresa
         where true
           and e.cod_sit not in ('02', '03', '04', '05')
           and e.diferencial_aliquota_icms > 0
           and emp.gerar_registro_c197 = 1
           and coalesce(nullif(trim(e.cod_ajuste_difal), ''), nullif(trim(e.codigo_ajuste_dif_aliquota), '')) is not null
           and not exists (select 1 from tresk_nfe.nota_fiscal_ajuste a
                            where a.tipo_ajuste in ('PC', 'EE') and a.id_observacao_livro = e.id_observacao_livro)
        union
        -- FUNDERSUL of exits
        select s.efd_ordem, s.efd_linha, 'MS70000002', ' ', coalesce(s.codigo_produto, 'M' || cast(s.codigo_material as text)),
               0, 0, trunc(s.valor_fundersul, 2), 0, null
          from ks s
         where true
           and s.valor_fundersul > 0
           and s.data_emissao >= date '2019-03-01'
           and s.sequencial_categoria_pedido is not null
           and not exists (select 1 from tresk_nfe.nota_fiscal_ajuste a
                            where a.tipo_ajuste in ('PC', 'EE') and a.id_observacao_livro = s.id_observacao_livro)
        union
        -- presumed credit of entries
        select e.efd_ordem, e.efd_linha, coalesce(nullif(trim(e.cod_ajuste_difal), ''), nullif(trim(e.codigo_ajuste_dif_aliquota), '')),
               'CRÉDITO PRESUMIDO', ' ',
               trunc(coalesce(sum(e.base_credito_presumido), 0), 2), trunc(e.aliquota_credito_presumido, 2),
               trunc(coalesce(sum(e.valor_credito_presumido), 0), 2), 0, null
          from ke e
         where true
           and e.cod_sit not in ('02', '03', '04', '05')
           and e.aliquota_credito_presumido > 0
           and e.valor_credito_presumido > 0
           and coalesce(nullif(trim(e.cod_ajuste_difal), ''), nullif(trim(e.codigo_ajuste_dif_aliquota), '')) is not null
           and :GERA_CREDITO_PRESUMIDO_C197 = 1
           and not exists (select 1 from tresk_nfe.nota_fiscal_ajuste a
                            where a.tipo_ajuste in ('PC', 'EE') and a.id_observacao_livro = e.id_observacao_livro)
         group by e.efd_ordem, e.efd_linha, coalesce(nullif(trim(e.cod_ajuste_difal), ''), nullif(trim(e.codigo_ajuste_dif_aliquota), '')),
                  e.aliquota_credito_presumido
        union
        -- presumed credit of exits, when the period books it in E110 and not in E111
        select s.efd_ordem, s.efd_linha, s.cod_ajuste_credito_presumido, 'CRÉDITO PRESUMIDO', ' ',
               trunc(coalesce(sum(s.base_credito_presumido), 0), 2), trunc(s.aliquota_credito_presumido, 2),
               trunc(coalesce(sum(s.valor_credito_presumido), 0), 2), 0, null
          from ks s
         where true
           and s.aliquota_credito_presumido > 0
           and s.valor_credito_presumido > 0
           and s.data_emissao >= date '2019-03-01'
           and :GERA_PRESUMIDO_SAIDAS_C197 = 1
           -- booked as other credits (a deduction history's credit stays in E111)
           and coalesce((select h.tipo from tresk_fis.historico_icms h where h.id_historico_icms = s.id_historico_cred_presumido),
                        'C') = 'C'
           and not exists (select 1 from tresk_nfe.nota_fiscal_ajuste a
                            where a.tipo_ajuste in ('PC', 'EE') and a.id_observacao_livro = s.id_observacao_livro)
         group by s.efd_ordem, s.efd_linha, s.cod_ajuste_credito_presumido, s.aliquota_credito_presumido
        union
        -- ICMS relief of entries
        select e.efd_ordem, e.efd_linha, substr(e.cod_ajuste_icms_desonerado, 1, 10), 'ICMS DESONERADO', ' ',
               trunc(coalesce(sum(e.base_calculo_desoneracao_icms), 0), 2), trunc(e.aliq_desoneracao_icms, 2),
               trunc(coalesce(sum(e.desoneracao_valor_icms), 0), 2), 0, null
          from ke e
          join tresk_fis.empresa emp on emp.codigo_empresa = e.codigo_empresa
         where true
           and e.cod_sit not in ('02', '03', '04', '05')
           and nullif(trim(e.cod_ajuste_icms_desonerado), '') is not null
           and e.aliq_desoneracao_icms > 0
           and e.desoneracao_valor_icms > 0
           and emp.gerar_registro_c197 = 1
           and not exists (select 1 from tresk_nfe.nota_fiscal_ajuste a
                            where a.tipo_ajuste in ('PC', 'EE') and a.id_observacao_livro = e.id_observacao_livro)
         group by e.efd_ordem, e.efd_linha, substr(e.cod_ajuste_icms_desonerado, 1, 10), e.aliq_desoneracao_icms
        union
        -- ICMS relief of exits
        select s.efd_ordem, s.efd_linha, s.cod_ajuste_icms_desonerado, 'ICMS DESONERADO', ' ',
               trunc(coalesce(sum(s.base_calculo_desoneracao_icms), 0), 2), trunc(s.aliquota_desoneracao_icms, 2),
               trunc(coalesce(sum(s.valor_desoneracao_icms), 0), 2), 0, null
          from ks s
          join tresk_fis.empresa emp on emp.codigo_empresa = s.codigo_empresa
         where true
           and s.aliquota_desoneracao_icms > 0
           and s.valor_desoneracao_icms > 0
           and emp.gerar_registro_c197 = 1
           and s.data_emissao >= date '2019-03-01'
           and not exists (select 1 from tresk_nfe.nota_fiscal_ajuste a
                            where a.tipo_ajuste in ('PC', 'EE') and a.id_observacao_livro = s.id_observacao_livro)
         group by s.efd_ordem, s.efd_linha, s.cod_ajuste_icms_desonerado, s.aliquota_desoneracao_icms
        union
        -- the CAT 66 adjustments of this observation
        select k.efd_ordem, k.efd_linha, a.cod_ajuste, max(a.decricao), ' ',
               trunc(coalesce(sum(a.base_calculo_icms), 0), 2), trunc(coalesce(sum(a.aliquota_icms), 0), 2),
               trunc(coalesce(sum(a.valor_icms), 0), 2), trunc(coalesce(sum(a.outros_valores), 0), 2),
               max(a.ind_beneficio)
          from tresk_nfe.nota_fiscal_ajuste a
          join k on k.id_nota_fiscal = a.id_nota_fiscal
         where true
           and a.tipo_ajuste = 'PC'
           and a.id_observacao_livro = k.id_observacao_livro
         group by k.efd_ordem, k.efd_linha, a.cod_ajuste
        union
        -- the electric-energy adjustments of this observation
        select k.efd_ordem, k.efd_linha, a.cod_ajuste, substr(a.decricao, 1, 247), coalesce(a.codigo_produto, ' '),
               trunc(coalesce(sum(a.base_calculo_icms), 0), 2), trunc(coalesce(sum(a.aliquota_icms), 0), 2),
               trunc(coalesce(sum(a.valor_icms), 0), 2), trunc(coalesce(sum(a.outros_valores), 0), 2),
               max(a.ind_beneficio)
          from tresk_nfe.nota_fiscal_ajuste a
          join k on k.id_nota_fiscal = a.id_nota_fiscal
         where true
           and a.tipo_ajuste = 'EE'
           and a.id_observacao_livro = k.id_observacao_livro
         group by k.efd_ordem, k.efd_linha, a.cod_ajuste, a.decricao, a.codigo_produto
       ) u
 group by u.efd_ordem, u.efd_linha, substr(u.cod_aj, 1, 10), u.cod_item
 order by u.efd_ordem, u.efd_linha, 2, 4
