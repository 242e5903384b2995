-- The company the file declares.
       = :codigo_empresa
