-- Obligations of the own ICMS: the amount to pay of the period, then what E110 declares as
-- special debits, by the obligation that pays it (FEEF, FUNDERSUL, rate difference), so that
-- the amount to pay and the special debits are what these lines pay. Codes the book parameters
-- leave empty take the usual ones.
with
--#include E110Periodo
,
--#include E110DebitosEspeciais
,
linhas as (
--#include ImpostoDoPeriodoE116
  union all
  select 2, null,
         coalesce(o.codigo_obrigacao, '090'),
         sum(d.valor),
         '05' || p.mes_seguinte,
         coalesce(nullif(btrim(p.codigo_receita_feef), ''), '9800'),
         'Fundo Estadual de Equilíbrio Fiscal de Mato Grosso - FEEF/MT',
         p.mes_ref
    from periodo p
    join debitos_especiais d on d.parte = 2
    left join tresk_fis.tabela_obrigacao_icms o on o.id_tabela_obrigacao_icms = p.id_tabela_obrigacao_feef
   group by o.codigo_obrigacao, p.codigo_receita_feef, p.mes_seguinte, p.mes_ref
  union all
  select 3, d.data_vencimento,
         coalesce(o.codigo_obrigacao, '090'),
         sum(d.valor),
         to_char(d.data_vencimento, 'ddmmyyyy'),
         coalesce(nullif(btrim(p.codigo_receita_fundersul), ''), '910'),
         'Recolhimento da contribuição destinada ao FUNDERSUL',
         p.mes_ref
    from periodo p
    join debitos_especiais d on d.parte = 3
    left join tresk_fis.tabela_obrigacao_icms o on o.id_tabela_obrigacao_icms = p.id_tabela_obrigacao_fundersul
   group by d.data_vencimento, o.codigo_obrigacao, p.codigo_receita_fundersul, p.mes_ref
  union all
  select 4, null,
         coalesce(o.codigo_obrigacao, '090'),
         sum(d.valor),
         '10' || p.mes_seguinte,
         coalesce(nullif(btrim(p.codigo_receita_difal), ''), '1141'),
         'Diferencial de Aliquota',
         p.mes_ref
    from periodo p
    join debitos_especiais d on d.parte = 4
    left join tresk_fis.tabela_obrigacao_icms o on o.id_tabela_obrigacao_icms = p.id_tabela_obrigacao_difal
   group by o.codigo_obrigacao, p.codigo_receita_difal, p.mes_seguinte, p.mes_ref
)
--#include ColunasE116
 order by l.parte, l.ordem, l.cod_or collate "C", l.cod_rec collate "C"
