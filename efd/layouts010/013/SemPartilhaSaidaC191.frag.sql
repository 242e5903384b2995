-- An exit of the C101 kind (interstate sale to a final consumer) declares its fund there.
           and s.vlr_combate_pobreza_tot > 0
           and s.cod_sit not in ('02', '03', '04', '05')
           and not exists (select 1 from tresk_fis.v_nota_saida_icms c
                            where c.id_nota_fiscal = s.id_nota_fiscal
                              and coalesce(c.situacao_nfe, ' ') not in ('C', 'G')
                              and c.tipo_documento = 1
                              and c.vlr_icms_inter_uf_destino_tot > 0
                              and c.aliq_icms_interna_uf_destino > 0
                              and c.uf <> c.uf_empresa)
