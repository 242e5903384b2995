-- The period's own obligation when something is due and the FEEF obligation (due on the 5th of
-- the next month).
with periodo as (
  select a.id_apuracao_icms, a.imposto_recolher, a.id_tabela_obrigacao_icms, a.codigo_receita_efd,
         a.data_vencimento_recolher,
         to_char(a.data_final, 'mmyyyy') mes_ref,
         to_char(date_trunc('month', a.data_final) + interval '1 month', 'mmyyyy') mes_seguinte
    from tresk_fis.apuracao_icms a
   where a.id_apuracao_icms = :id_apuracao_icms
),
linhas as (
--#include ParteDoPeriodoE116
--#include ObrigacaoDoPeriodoE116
  union all
--#include ParteFeefE116
         'Fundo Estadual de Equilíbrio Fiscal de Mato Grosso - FEEF/MT', p.mes_ref
    from periodo p
    join tresk_fis.apuracao_icms_item i on i.id_apuracao_icms = p.id_apuracao_icms
   where i.origem = 'F'
   group by p.mes_seguinte, p.mes_ref
--#include FundersulE116
)
--#include ColunasE116
--#include OrdemE116
