   -- the period's company and every other company of its CNPJ
   where v.codigo_empresa in (select e.codigo_empresa
                                from tresk_fis.empresa e
                                join tresk_fis.empresa p on trim(e.cgc) = trim(p.cgc)
                               where p.codigo_empresa = :CODIGO_EMPRESA)
