-- The key of an entry; its municipality is not read.
         v.chave_acesso, cast(null as numeric) codigo_municipio,
