-- Obligations of the own ICMS: the amount to pay of the period, then what E110 declares as
-- special debits, by the obligation that pays it (FEEF, FUNDERSUL, rate difference of the
-- entries), with their fixed obligation and revenue codes, so that the amount to pay and the
-- special debits are what these lines pay.
with
--#include E110Periodo
,
--#include E110DebitosEspeciais
,
linhas as (
--#include ImpostoDoPeriodoE116
  union all
  select 2, null,
         '090',
         sum(d.valor),
         '05' || p.mes_seguinte,
         '9800',
         'Fundo Estadual de Equilíbrio Fiscal de Mato Grosso - FEEF/MT',
         p.mes_ref
    from periodo p
    join debitos_especiais d on d.parte = 2
   group by p.mes_seguinte, p.mes_ref
  union all
  select 3, d.data_vencimento,
         '090',
         sum(d.valor),
         to_char(d.data_vencimento, 'ddmmyyyy'),
         '910',
         'Recolhimento da contribuição destinada ao FUNDERSUL',
         p.mes_ref
    from periodo p
    join debitos_especiais d on d.parte = 3
   group by d.data_vencimento, p.mes_ref
  union all
  select 4, null,
         '090',
         sum(d.valor),
         '10' || p.mes_seguinte,
         '11410',
         'Diferencial de Aliquota',
         p.mes_ref
    from periodo p
    join debitos_especiais d on d.parte = 4
   group by p.mes_seguinte, p.mes_ref
)
--#include ColunasE116
 order by l.parte, l.ordem, l.cod_or collate "C", l.cod_rec collate "C"
