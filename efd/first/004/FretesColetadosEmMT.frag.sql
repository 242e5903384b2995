-- Freight bills of the listed companies' exits collected in Mato Grosso (record 1400); the query bounds their issue date.
                   join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = s.sequencial_categoria_pedido
                   join tresk_pec.frete_ctrc f on f.sequencial_nota_saida_frete = s.sequencial_nota_saida
                   join tresk_fin.cidade ci on ci.id_cidade = f.id_cidade_coleta and ci.uf = 'MT'
                  where c.livro_fiscal = 1 and c.efd_registro0200 = 1 and c.efd_registro1400 = 1
                    and coalesce(s.situacao, ' ') <> 'C'
                    and s.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
