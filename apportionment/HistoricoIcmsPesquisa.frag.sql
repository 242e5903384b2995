select h.id_historico_icms as "Código Histórico",
       h.descricao as "Descrição",
       h.codigo_subitem as "Código SubItem",
       case h.tipo when 'E' then 'Dedução' when 'D' then 'Débito' else 'Crédito' end as "Tipo",
       case when h.estorno = 1 then 'Sim' else 'Não' end as "Estorno",
       h.descricao_fundamentacao_legal as "Fundamentação Legal"
  from tresk_fis.historico_icms h
