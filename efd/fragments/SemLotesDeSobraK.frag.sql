     -- leftover lots apart
     and not exists (select 1
                       from tresk_pcp.lote_entrada le
                       join tresk_pcp.parametro_lote pl on pl.id_parametro_lote = le.id_parametro_lote
                      where le.id_lote_entrada = pd.id_lote_entrada
                        and pl.sobra_producao = 1)
