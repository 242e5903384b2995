-- The entry categories that declare D500: implied by the record rule, lets the documents be picked by category first.
     and v.categoria in (select c.sequencial_categoria_entrada from tresk_mat.categoria_nota_entrada c
                          where c.efd_registrod500 = 1)
