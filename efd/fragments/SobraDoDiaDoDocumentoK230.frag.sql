         coalesce((select s.qtde_sobra from sobras s
                    where s.codigo_produto = d.codigo_produto and s.dia = d.inicio), 0) qtde_sobra,
