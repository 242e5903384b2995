-- The period's own obligation when something is due; the declared FEEF lines and the declared
-- FUNDERSUL lines per due date, with the company's codes; and, for a company that declares
-- C197, the entries' rate differential of codes "x70", due on the 10th of the next month.
with periodo as (
  select a.id_apuracao_icms, a.codigo_empresa, a.data_inicial, a.data_final, a.imposto_recolher,
         a.id_tabela_obrigacao_icms, a.codigo_receita_efd, a.data_vencimento_recolher,
         coalesce(e.gerar_registro_c197, 0) gera_c197,
         to_char(a.data_final, 'mmyyyy') mes_ref,
         to_char(date_trunc('month', a.data_final) + interval '1 month', 'mmyyyy') mes_seguinte
    from tresk_fis.apuracao_icms a
    join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
   where a.id_apuracao_icms = :id_apuracao_icms
),
livros as (
  select p.id_apuracao_icms, l.codigo_receita_feef, l.codigo_receita_fundersul, l.codigo_receita_difal,
         (select o.codigo_obrigacao from tresk_fis.tabela_obrigacao_icms o
           where o.id_tabela_obrigacao_icms = l.id_tabela_obrigacao_feef) obrigacao_feef,
         (select o.codigo_obrigacao from tresk_fis.tabela_obrigacao_icms o
           where o.id_tabela_obrigacao_icms = l.id_tabela_obrigacao_fundersul) obrigacao_fundersul,
         (select o.codigo_obrigacao from tresk_fis.tabela_obrigacao_icms o
           where o.id_tabela_obrigacao_icms = l.id_tabela_obrigacao_difal) obrigacao_difal
    from periodo p
    left join tresk_fis.parametro_livros l on l.codigo_empresa = p.codigo_empresa
),
declaradas as (
  select i.id_apuracao_icms, i.valor, i.origem, i.data_vencimento
    from periodo p
    join tresk_fis.apuracao_icms_item i on i.id_apuracao_icms = p.id_apuracao_icms
    join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
   where h.efd_gia = 1
),
difal as (
  select trunc(coalesce(v.valor_icms_diferencial, 0), 2) valor
    from periodo p
    join tresk_fis.v_nota_entrada_icms v on v.codigo_empresa = p.codigo_empresa
    left join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = v.categoria
   where p.gera_c197 = 1
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.diferencial_aliquota_icms > 0
     and v.data_saida_entrada between p.data_inicial and p.data_final
     and substr(trim(coalesce(nullif(v.cod_ajuste_difal, ''), c.codigo_ajuste_dif_aliquota)), 3, 2) = '70'
),
linhas as (
  select 1 parte, p.data_vencimento_recolher vencimento,
--#include ObrigacaoDoPeriodoE116
  union all
  select 2, null, coalesce(l.obrigacao_feef, '090'), sum(i.valor), '05' || p.mes_seguinte,
         coalesce(l.codigo_receita_feef, '9800'),
         'Fundo Estadual de Equilíbrio Fiscal de Mato Grosso - FEEF/MT', p.mes_ref
    from periodo p
    join livros l on l.id_apuracao_icms = p.id_apuracao_icms
    join declaradas i on i.id_apuracao_icms = p.id_apuracao_icms
   where i.origem = 'F'
   group by p.mes_seguinte, p.mes_ref, l.obrigacao_feef, l.codigo_receita_feef
  union all
  select 3, i.data_vencimento, coalesce(l.obrigacao_fundersul, '090'), sum(i.valor),
         to_char(i.data_vencimento, 'ddmmyyyy'), coalesce(l.codigo_receita_fundersul, '910'),
         'Recolhimento da contribuição destinada ao FUNDERSUL', p.mes_ref
    from periodo p
    join livros l on l.id_apuracao_icms = p.id_apuracao_icms
    join declaradas i on i.id_apuracao_icms = p.id_apuracao_icms
   where i.origem = 'U'
   group by i.data_vencimento, p.mes_ref, l.obrigacao_fundersul, l.codigo_receita_fundersul
  union all
  select 4, null, coalesce(l.obrigacao_difal, '090'), sum(d.valor), '10' || p.mes_seguinte,
         coalesce(l.codigo_receita_difal, '1141'), 'Diferencial de Aliquota', p.mes_ref
    from periodo p
    join livros l on l.id_apuracao_icms = p.id_apuracao_icms
    join difal d on true
   group by p.mes_seguinte, p.mes_ref, l.obrigacao_difal, l.codigo_receita_difal
)
--#include ColunasE116
 order by l.parte, l.vencimento
