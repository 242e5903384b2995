                              from tresk_fis.empresa e1
                              join tresk_fis.empresa e2
                                on trim(e2.cgc) = trim(e1.cgc)
                               and trim(e2.inscricao_estadual) = trim(e1.inscricao_estadual)
