-- MT annex III, exits to other states by state, split by the CFOPs of sales to non-taxpayers.
--#include GrupoDaEmpresa
, itens as (
  select uf.codigo_uf_gia, v.valor_contabil, v.base_calculo_icms, v.valor_icms_outras, v.valor_icms_isentas,
         trunc(v.cfop) in (6107, 6108, 6258, 6307, 6357) nao_contribuinte
    from tresk_fis.v_nota_saida_icms v
    join tresk_mat.estado uf on uf.uf = v.uf
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between :data_inicial and :data_final
     and v.situacao_nfe not in ('C', 'G')
     and coalesce(v.isenta_valor_contabil, 0) <> 1
     and v.cfop is not null
     and v.cfop > 6000 and v.cfop < 7000
)
select '  <SAIDAS>' campo_00,
       tresk_fis.gia_xml(3, 'codgUfExtendida', cast(i.codigo_uf_gia as text)) campo_01,
       tresk_fis.gia_xml(3, 'valrContabilNaoContribuinte',
                         tresk_fis.gia_valor_xml(sum(case when i.nao_contribuinte then i.valor_contabil end))) campo_02,
       tresk_fis.gia_xml(3, 'valrContabilContribuinte',
                         tresk_fis.gia_valor_xml(sum(case when not i.nao_contribuinte then i.valor_contabil end))) campo_03,
       tresk_fis.gia_xml(3, 'valrBaseCalculoNaoContribuinte',
                         tresk_fis.gia_valor_xml(sum(case when i.nao_contribuinte then i.base_calculo_icms end))) campo_04,
       tresk_fis.gia_xml(3, 'valrBaseCalculoContribuinte',
                         tresk_fis.gia_valor_xml(sum(case when not i.nao_contribuinte then i.base_calculo_icms end))) campo_05,
       tresk_fis.gia_xml(3, 'valrOutras', tresk_fis.gia_valor_xml(sum(i.valor_icms_outras))) campo_06,
       tresk_fis.gia_xml(3, 'valrDemaisValores', tresk_fis.gia_valor_xml(sum(i.valor_icms_isentas))) campo_07,
       '   <valrIcmsCobradoPorSubstituicao>0.00</valrIcmsCobradoPorSubstituicao>' campo_08,
       '  </SAIDAS>' campo_09
  from itens i
 group by i.codigo_uf_gia
 order by i.codigo_uf_gia
