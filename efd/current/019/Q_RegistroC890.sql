-- Analytic lines of the coupons of one SAT equipment on one day, every situation.
select 'C890' reg,
--#include AnaliticoC850C890
  join tresk_mat.nota_saida ns on ns.sequencial_nota_saida = v.sequencial_nota_saida
  join tresk_pdv.cupom cu on cu.id_cupom = ns.id_cupom
  join tresk_fin.pdv p on p.sequencial_pdv = cu.sequencial_pdv
 where v.registro_efd = 'C800'
   and v.data_emissao = cast(:DATA_EMISSAO as date)
   and p.sat_numero_serie_equipamento = cast(:SAT_NUMERO_SERIE_EQUIPAMENTO as text)
   and v.codigo_empresa in (select g.codigo_empresa
                              from tresk_fis.empresa g
                              join tresk_fis.empresa e on (trim(g.cgc) = trim(e.cgc)
                                                      and trim(g.inscricao_estadual) = trim(e.inscricao_estadual)
                                                      and (g.codigo_empresa = e.codigo_empresa or
--#include GrupoDeclarado
                                                          ))
                             where e.codigo_empresa = :CODIGO_EMPRESA)
 group by v.cst_icms, v.cfop, v.aliquota_icms
 order by v.cst_icms, v.cfop, v.aliquota_icms
