-- The columns of C170's entry items, from their quantity on, and their source.
--#include ColunasEntradasC170
               coalesce(e.valor_cofins, 0), e.cod_cta_item,
               coalesce(e.registro_c100_monofasica, 0), e.codigo_material
          from pg_temp.efd_nota_entrada e
