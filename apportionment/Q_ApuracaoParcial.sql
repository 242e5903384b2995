-- The partial periods of a main period, with their adjustment sums (their own lines only).
--#include ApuracaoIcmsLida
       r.id_apuracao_icms_principal,
       coalesce(nullif(btrim(a.uf), ''), ' <Todos>') as estado,
       d.valor_outros_debitos,
       d.valor_outros_creditos,
       case a.tipo when 'P' then 'Operações Próprias' when 'S' then 'Substituição Tributária' end as desc_tipo,
       a.valor_entrada + d.valor_outros_creditos + a.estorno_debito as subtotal_credito
  from tresk_fis.relacionamento_apuracao_icms r
  join tresk_fis.apuracao_icms a on a.id_apuracao_icms = r.id_apuracao_icms_parcial
  join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
  left join lateral (select sum(case when h.tipo = 'D' and h.estorno = 0 then i.valor end) as valor_outros_debitos,
                            sum(case when h.tipo = 'C' and h.estorno = 0 then i.valor end) as valor_outros_creditos
                       from tresk_fis.apuracao_icms_item i
                       join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
                      where i.id_apuracao_icms = a.id_apuracao_icms) d on true
 where r.id_apuracao_icms_principal = :id_apuracao_icms_principal
 order by a.codigo_empresa, a.ano, a.mes
