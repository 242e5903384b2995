-- CR 14, interstate detail of one record 10 line (:cfop, its integer CFOP): entries and exits
-- with an interstate CFOP by CFOP and state, the states 09, 11 and 26 left out. The run adds the
-- benefit flag and the count of record 18 lines after the fields before #FIM#.
--#include GrupoDaEmpresa
, itens as (
  select case when v.cfop = trunc(v.cfop) then trunc(v.cfop)::bigint::text
              else to_char(v.cfop, 'FM9999990.0') end cfop_texto,
         uf.codigo_uf_gia, 'E' tipo, v.valor_contabil, v.base_calculo_icms, v.valor_icms,
--#include OutrasDaEntradaInterestadual
         v.valor_icms_st
    from tresk_fis.v_nota_entrada_icms v
    join tresk_mat.estado uf on uf.uf = v.uf
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between :data_inicial and :data_final
     and v.situacao_nfe not in ('C', 'G')
     and ((v.cfop > 2000 and v.cfop < 3000) or (v.cfop > 6000 and v.cfop < 7000))
--#include EstadosDaEntradaInterestadual
  union all
  select case when v.cfop = trunc(v.cfop) then trunc(v.cfop)::bigint::text
              else to_char(v.cfop, 'FM9999990.0') end cfop_texto,
         uf.codigo_uf_gia, 'S' tipo, v.valor_contabil, v.base_calculo_icms, v.valor_icms, v.valor_icms_outras,
         v.valor_icms_st
    from tresk_fis.v_nota_saida_icms v
    join tresk_mat.estado uf on uf.uf = v.uf
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between :data_inicial and :data_final
     and v.situacao_nfe not in ('C', 'G')
     and coalesce(v.isenta_valor_contabil, 0) <> 1
     and ((v.cfop > 2000 and v.cfop < 3000) or (v.cfop > 6000 and v.cfop < 7000))
     and uf.codigo_uf_gia not in (9, 11, 26)
)
select '14' cr,
       tresk_fis.gia_numero(i.codigo_uf_gia, 2) uf,
       tresk_fis.gia_valor(sum(i.valor_contabil)) valor_contabil_1,
       tresk_fis.gia_valor(sum(i.base_calculo_icms)) base_calculo_1,
       '000000000000000' valor_contabil_2,
       '000000000000000' base_calculo_2,
       tresk_fis.gia_valor(sum(i.valor_icms)) impostos,
       tresk_fis.gia_valor(sum(i.valor_icms_outras)) outras,
       case when i.tipo = 'S' then tresk_fis.gia_valor(sum(i.valor_icms_st)) else '000000000000000' end icms_cobrado_st,
       '000000000000000' petroleo_energia,
       case when i.tipo = 'E' then tresk_fis.gia_valor(sum(i.valor_icms_st)) else '000000000000000' end outros_produtos,
       '#FIM#' fim,
       i.tipo,
       i.codigo_uf_gia codigo_uf
  from itens i
 where i.cfop_texto = cast(:cfop as text)
 group by i.cfop_texto, i.codigo_uf_gia, i.tipo
 order by i.codigo_uf_gia
