-- The entries grouped by their key too.
            v.chave_acesso,
