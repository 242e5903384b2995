ajustes_ipi as (
  select coalesce(sum(case when h.tipo = 'D' and h.estorno = 0 then i.valor end), 0) as outros_debitos,
--#include SomasAjusteCreditoEstornoDeducao
    from tresk_fis.apuracao_ipi_item i
    join tresk_fis.historico_ipi h on h.id_historico_ipi = i.id_historico_ipi
