    -- the chosen company and, where the layout declares its group, the companies of its CNPJ and registration
    from tresk_fis.empresa e
    join tresk_fis.empresa g
      on g.codigo_empresa = e.codigo_empresa
      or ((trim(g.cgc) = trim(e.cgc) and trim(g.inscricao_estadual) = trim(e.inscricao_estadual)
           and (g.codigo_empresa = e.codigo_empresa or
--#include GrupoDeclarado
               )))
