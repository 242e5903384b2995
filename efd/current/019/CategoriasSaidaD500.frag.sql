-- The exit categories that declare D500.
     and v.categoria in (select c.sequencial_categoria_pedido from tresk_ven.categoria_pedido c
                          where c.efd_registrod500 = 1)
