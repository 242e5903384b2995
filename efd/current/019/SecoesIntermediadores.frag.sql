  -- coupons whose intermediary has no entity, agencies of the 1601 receipts without a valid CNPJ
  union all
  select 'CNPJ do Intermediador sem Cadastro de Entidade', 'Cupom', 'CNPJ', 'Categoria Saída', ' ', i.id_cupom,
         i.cnpj, cast(i.sequencial_categoria_pedido as text), ' '
    from intermediadores i
   where tresk.so_cnpj(i.cnpj) is not null
     and not exists (select 1
                       from tresk_ven.entidade e
                      where tresk.so_cnpj(e.cpf_cnpj) = tresk.so_cnpj(i.cnpj))
  union all
  select case when a.cnpj is not null then 'Agência do Intermediador com CNPJ inválido '
              else 'Agência do Intermediador sem Cadastro de CNPJ  ' end,
         'Código', 'Nome', case when a.cnpj is not null then 'CNPJ' end, ' ',
         cast(tresk.so_numero(a.codigo_agencia) as numeric), a.nome, a.cnpj, ' '
    from agencias a
   where a.cnpj is null
      or tresk_mat.cnpj(a.cnpj) = 'N'
