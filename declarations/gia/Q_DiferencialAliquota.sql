-- MS record 04, the rate differential of the period's entries: X the states of the South and
-- Southeast but Espírito Santo, Y the others.
--#include GrupoDaEmpresa
, itens as (
  select v.uf in ('RS', 'SC', 'PR', 'SP', 'RJ', 'MG') x, v.aliquota_icms_diferencial aliquota,
         v.base_calculo_icms_diferencial base, v.valor_icms_diferencial imposto
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between :data_inicial and :data_final
     and v.situacao_nfe not in ('C', 'G')
     and v.cfop is not null
--#include CfopsForaDaGia
     and (v.base_calculo_icms_diferencial > 0 or v.valor_icms_diferencial > 0)
)
select '04' gia_tiponumero,
       tresk_fis.gia_aliquota(max(case when i.x then i.aliquota end)) aliquotax,
       tresk_fis.gia_aliquota(max(case when not coalesce(i.x, false) then i.aliquota end)) aliquotay,
       tresk_fis.gia_valor(sum(case when i.x then i.base end)) basecalculox,
       tresk_fis.gia_valor(sum(case when not coalesce(i.x, false) then i.base end)) basecalculoy,
       tresk_fis.gia_valor(sum(case when i.x then i.imposto end)) icmsapuradox,
       tresk_fis.gia_valor(sum(case when not coalesce(i.x, false) then i.imposto end)) icmsapuradoy
  from itens i
having count(*) > 0
