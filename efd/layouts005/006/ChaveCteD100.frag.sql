              else tresk_nfe.chave_acesso_cte(tresk.codigo_uf_ibge(v.uf_empresa), f.data_emissao, v.codigo_empresa, 57,
                                              v.serie, f.numero_ctrc, f.id_frete_ctrc) end chave,
