    join tresk_fis.substituto_tributario s on s.uf = v.uf and s.codigo_empresa = v.codigo_empresa
