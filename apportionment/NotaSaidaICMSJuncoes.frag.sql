  -- The fiscal printer of the sale: its own, else the first with a Z reduction of the day for
  -- its series. Joins rather than per-row subqueries, so the month's rows can be read in
  -- parallel.
  left join (select ns.sequencial_nota_saida, p.codigo_pdv
               from tresk_mat.nota_saida ns
               left join (select pz.serie_nota, rz.data, min(rz.sequencial_pdv) as sequencial_pdv
                            from tresk_fis.reducao_z rz
                            join tresk_fin.pdv pz on pz.sequencial_pdv = rz.sequencial_pdv
                           group by pz.serie_nota, rz.data) z
                 on z.serie_nota = ns.serie and z.data = ns.data_emissao
               join tresk_fin.pdv p on p.sequencial_pdv = coalesce(ns.sequencial_pdv, z.sequencial_pdv)) ecf
    on ecf.sequencial_nota_saida = v.sequencial_nota
  -- The item's account in the chart of the company or of its branches.
  left join (select cc.classificacao, max(cc.conta) as conta
               from tresk_fis.conta_contabil cc
              where cc.codigo_empresa = :CodigoEmpresa
                 or cc.codigo_empresa in (select f.codigo_empresa from tresk_fis.filial f
                                           where f.codigo_empresa_filial = :CodigoEmpresa)
              group by cc.classificacao) cc
    on cc.classificacao = v.cod_cta_item
  -- The row's mark, the session's own.
  left join pg_temp.fiscal_marcas mk on mk.tipo = 'S' and mk.id_item_nota = v.id_item_nota
 where v.data_emissao between :DataInicial and :DataFinal
--#include GrupoDaEmpresaNotas
