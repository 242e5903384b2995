-- The companies whose documents a C100 branch reads: the declared one, or its group. As an
-- array the planner counts the item rows it keeps; as a subquery it took a ninth of them and
-- chose its grouping by that.
                 where v.codigo_empresa = any (array(select g.codigo_empresa
                                              from tresk_fis.empresa g
                                              join tresk_fis.empresa x on (trim(x.cgc) = trim(g.cgc)
                                                                      and trim(x.inscricao_estadual) = trim(g.inscricao_estadual)
                                                                      and (x.codigo_empresa = g.codigo_empresa or
--#include GrupoDeclarado
                                                                          ))
                                             where x.codigo_empresa = :codigo_empresa))
