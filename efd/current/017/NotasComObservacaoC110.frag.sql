           and (nullif(trim(e.observacoes), '') is not null
                or exists (select 1 from tresk_mat.nota_entrada_documentos d
                            where d.sequencial_nota_entrada = e.sequencial_nota_entrada))
