              else c.chave_acesso end chave,
