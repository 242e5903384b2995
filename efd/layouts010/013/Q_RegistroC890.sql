-- Analytic lines of the coupons of one SAT equipment on one day, every situation.
select 'C890' reg,
--#include AnaliticoC850C890
  join tresk_mat.nota_saida ns on ns.id_nota_fiscal = v.id_nota_fiscal
  join tresk_pdv.cupom cu on cu.id_cupom = ns.id_cupom
  join tresk_fin.pdv p on p.sequencial_pdv = cu.sequencial_pdv
 where v.registro_efd = 'C800'
   and v.data_emissao = cast(:DATA_EMISSAO as date)
   and v.codigo_empresa = :CODIGO_EMPRESA
   and p.sat_numero_serie_equipamento = cast(:SAT_NUMERO_SERIE_EQUIPAMENTO as text)
 group by v.cst_icms, v.cfop, v.aliquota_icms
 order by v.cst_icms, v.cfop, v.aliquota_icms
