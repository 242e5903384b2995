-- Layout 016: the intermediaries come last
 order by case when s.relatorio = 'CNPJ do Intermediador sem Cadastro de Entidade' then 1 else 0 end,
          s.coluna_codigo, s.relatorio, s.codigo, s.nome
