                  -- the companies of the same CNPJ
                  and v.codigo_empresa in (select g.codigo_empresa
                                             from tresk_fis.empresa e
                                             join tresk_fis.empresa g
                                               on g.codigo_empresa = e.codigo_empresa or trim(g.cgc) = trim(e.cgc)
                                            where e.codigo_empresa = :codigo_empresa)
