  -- Layout 016: the card coupons whose intermediary CNPJ names no participant
  union all
  select 'CNPJ do Intermediador sem Cadastro de Entidade', 'Cupom', 'CNPJ', 'Categoria Saída', ' ',
         cast(x.id_cupom as text), cast(x.cnpj_intermediador as text), cast(x.sequencial_categoria_pedido as text), ' '
    from (select c.id_cupom, cp.cnpj_intermediador, cp.sequencial_categoria_pedido
            from tresk_pdv.cupom c
            join tresk_pdv.cupom_recebimento r on r.id_cupom = c.id_cupom
            join tresk_pdv.cartao_tarifa t on t.id_cartao_tarifa = r.id_cartao_tarifa
            join tresk_pdv.cartao_operadora o on o.id_cartao_operadora = t.id_cartao_operadora
            join tresk_pdv.categoria_pedido cp on cp.sequencial_categoria_pedido = c.sequencial_categoria_pedido
           where c.codigo_empresa in (select codigo_empresa from grupo)
             and c.data_emissao between :data_inicial and cast(:data_final as timestamp) + interval '0.99999 day'
             and (c.situacao = 'A' or (c.situacao = 'D' and coalesce(c.tipo_emissao_nfce, 0) <> 1))
           group by cp.cnpj_intermediador, c.id_cupom, cp.sequencial_categoria_pedido) x
   where nullif(x.cnpj_intermediador, '') is not null
     and not exists (select 1 from tresk_ven.entidade e
                      where tresk.so_numero(e.cpf_cnpj) = tresk.so_numero(x.cnpj_intermediador))
