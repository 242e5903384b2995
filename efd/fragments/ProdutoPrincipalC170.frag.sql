-- C170: the material's main product (p), one at most.
  left join lateral (select p.descricao from tresk_ven.produto p
                      where p.codigo_material = m.codigo_material and p.principal = 1
                      order by p.sequencial_produto
                      limit 1) p on true
