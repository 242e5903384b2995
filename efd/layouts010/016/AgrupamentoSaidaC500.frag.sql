-- The exits grouped by their key and municipality too.
            v.chave_acesso, v.codigo_municipio,
