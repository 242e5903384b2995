-- The ST apportionments of the state (or without state) for the period's month with a row of
-- zeros, so that a state without one still gets a line, and the ST credited on the returns of
-- the period's entries of the state, as credits and as credit adjustments. A state row that the
-- period stores brings its own returns, which its balance counts once.
--#include ApuracoesStE210
z as (select id_apuracao_icms, id_apuracao_icms_st, valor_saida, saldo_credor_periodo_anterior, saldo_devedor,
             deducao, imposto_recolher, saldo_credor_transportar, aj_deb, aj_cred, devolucao_st, 0 devolucao from a
      union all
      select (select max(id_apuracao_icms) from a), (select max(id_apuracao_icms_st) from a), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
      union all
      select (select max(id_apuracao_icms) from a), (select max(id_apuracao_icms_st) from a), 0, 0, 0, 0, 0, 0, 0, 0, 0,
             -- a livestock return of a meat packer whose books leave the tax out credits nothing
             case when e.ramo_atividade = 'FRIG' and ne.origem = 'F' and coalesce(c.imprime_nota_devolucao, 1) = 0
                       and coalesce(pp.imprime_imposto_livros, 1) = 0 then 0
                  else round(coalesce(t.imposto_creditado, 0), 2) end
        from tresk_mat.nota_entrada ne
        join tresk_mat.tributacao_entrada t on t.sequencial_nota_entrada = ne.sequencial_nota_entrada
        join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = ne.sequencial_categoria_entrada
        join tresk_fis.empresa e on e.codigo_empresa = ne.codigo_empresa
        left join tresk_nfe.nota_fiscal nf on nf.id_nota_fiscal = ne.id_nota_fiscal
        left join tresk_pec.parametros pp on pp.codigo_empresa = ne.codigo_empresa
       where t.codigo_tipo_imposto = 1 and t.codigo_tipo_tributacao = 5
         and ne.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
         and ne.data_livro between cast(:data_inicial as date) and cast(:data_final as date)
         and coalesce(ne.situacao, ' ') <> 'C'
         and c.livro_fiscal = 1 and coalesce(c.isenta_valor_contabil, 0) <> 1
         and coalesce(ne.uf, :uf) = :uf
         and (coalesce(t.base_calculo, 0) <> 0 or coalesce(nf.valor_total, 0) = 0)
         and trunc(t.codigo_natureza_operacao) in (1410, 1411, 1414, 1415, 1660, 1661, 1662,
                                                  2410, 2411, 2414, 2415, 2660, 2661, 2662)
         and not exists (select 1 from a where a.id_apuracao_icms_st is not null))
select /*PRG# 8819*/ 'E210' reg, '1' ind_mov_st,
       replace(to_char(trunc(sum(coalesce(saldo_credor_periodo_anterior, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_cred_ant_st,
       replace(to_char(trunc(sum(devolucao_st + devolucao), 2), 'FM9999999999999990.00'), '.', ',') vl_devol_st,
       '0,00' vl_ressarc_st,
       replace(to_char(trunc(sum(coalesce(aj_cred, 0) + devolucao), 2), 'FM9999999999999990.00'), '.', ',') vl_out_cred_st,
--#include SaldosStE210
