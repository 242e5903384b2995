-- An entry of the C101 kind declares its fund there.
           and e.valor_combate_pobreza_total > 0
           and e.cod_sit not in ('02', '03', '04', '05')
           and not exists (select 1 from tresk_fis.v_nota_entrada_icms c
                            where c.id_nota_fiscal = e.id_nota_fiscal
                              and coalesce(c.situacao_nfe, ' ') not in ('C', 'G')
                              and c.tipo_documento = 0
                              and c.valor_icms_inter_destino_total > 0
                              and c.aliq_icms_interna_uf_destino > 0
                              and c.uf <> c.uf_empresa)
