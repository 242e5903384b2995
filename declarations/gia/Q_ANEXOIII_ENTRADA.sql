-- MT annex III, entries from other states by state.
--#include GrupoDaEmpresa
select '  <ENTRADAS>' campo_00,
       tresk_fis.gia_xml(3, 'codgUfExtendida', cast(uf.codigo_uf_gia as text)) campo_01,
       tresk_fis.gia_xml(3, 'valrContabil', tresk_fis.gia_valor_xml(sum(v.valor_contabil))) campo_02,
       tresk_fis.gia_xml(3, 'valrBaseCalculo', tresk_fis.gia_valor_xml(sum(v.base_calculo_icms))) campo_03,
       tresk_fis.gia_xml(3, 'valrOutras', tresk_fis.gia_valor_xml(sum(v.valor_icms_outras))) campo_04,
       '   <valrPetroleoEnergia>0.00</valrPetroleoEnergia>' campo_05,
       '   <valrOutrosProdutos>0.00</valrOutrosProdutos>' campo_06,
       tresk_fis.gia_xml(3, 'valrDemaisValores', tresk_fis.gia_valor_xml(sum(v.valor_icms_isentas))) campo_07,
       '  </ENTRADAS>' campo_08
  from tresk_fis.v_nota_entrada_icms v
  join tresk_mat.estado uf on uf.uf = v.uf
 where v.codigo_empresa in (select codigo_empresa from grupo)
   and v.data_saida_entrada between :data_inicial and :data_final
   and v.situacao_nfe not in ('C', 'G')
   and v.cfop > 2000 and v.cfop < 3000
 group by uf.codigo_uf_gia
 order by uf.codigo_uf_gia
