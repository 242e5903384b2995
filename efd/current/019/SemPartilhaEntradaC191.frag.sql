-- An entry of the C101 kind declares its fund there.
           and not exists (select 1 from pg_temp.efd_nota_entrada c
                            where c.id_nota_fiscal = e.id_nota_fiscal
                              and coalesce(c.situacao_nfe, ' ') not in ('C', 'G')
                              and c.tipo_documento = 0
                              and c.valor_icms_inter_destino_total > 0
                              and c.aliq_icms_interna_uf_destino > 0
                              and c.uf <> c.uf_empresa)
