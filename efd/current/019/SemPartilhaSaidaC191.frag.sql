-- An exit of the C101 kind (interstate sale to a final consumer) declares its fund there.
           and not exists (select 1 from pg_temp.efd_nota_saida c
                            where c.id_nota_fiscal = s.id_nota_fiscal
                              and coalesce(c.situacao_nfe, ' ') not in ('C', 'G')
                              and c.tipo_documento = 1
                              and c.vlr_icms_inter_uf_destino_tot > 0
                              and c.aliq_icms_interna_uf_destino > 0
                              and c.uf <> c.uf_empresa)
