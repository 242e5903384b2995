-- The key and the municipality of an exit.
         v.chave_acesso, v.codigo_municipio,
