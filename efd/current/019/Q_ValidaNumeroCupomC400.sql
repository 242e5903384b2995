-- Coupons of the fiscal printers whose number is not numeric, on a day when their printer has
-- several Z reductions: the COO comparison cannot place them, so no reduction declares them.
select distinct ns.nota_saida, v.documento
  from tresk_fis.reducao_z z
  join tresk_fin.pdv p on p.sequencial_pdv = z.sequencial_pdv
  join pg_temp.efd_nota_saida v on v.data_emissao = z.data
  join tresk_mat.nota_saida ns on ns.sequencial_nota_saida = v.sequencial_nota_saida
 where z.codigo_empresa in (select g.codigo_empresa
                              from tresk_fis.empresa g
                              join tresk_fis.empresa e on (trim(g.cgc) = trim(e.cgc)
                                                      and trim(g.inscricao_estadual) = trim(e.inscricao_estadual)
                                                      and (g.codigo_empresa = e.codigo_empresa or
--#include GrupoDeclarado
                                                          ))
                             where e.codigo_empresa = :codigo_empresa)
   and v.codigo_empresa in (select g.codigo_empresa
                              from tresk_fis.empresa g
                              join tresk_fis.empresa e on (trim(g.cgc) = trim(e.cgc)
                                                      and trim(g.inscricao_estadual) = trim(e.inscricao_estadual)
                                                      and (g.codigo_empresa = e.codigo_empresa or
--#include GrupoDeclarado
                                                          ))
                             where e.codigo_empresa = z.codigo_empresa)
   and z.data between :data_inicial and :data_final
   -- a month without Z reductions leaves the period's exits unread
   and exists (select 1 from tresk_fis.reducao_z r where r.data between :data_inicial and :data_final)
   and ((v.serie = p.serie_nota and ns.sequencial_pdv is null) or ns.sequencial_pdv = z.sequencial_pdv)
   and not coalesce(trim(v.documento) ~ '^[0-9]+$', false)
   and exists (select 1
                 from tresk_fis.reducao_z o
                where o.sequencial_pdv = z.sequencial_pdv and o.data = z.data and o.id_reducao_z <> z.id_reducao_z)
 order by ns.nota_saida
