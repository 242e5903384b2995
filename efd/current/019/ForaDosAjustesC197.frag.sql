-- A C197 item branch stands for the document's ordinary observation only.
           and not exists (select 1 from tresk_nfe.nota_fiscal_ajuste a
                            where a.tipo_ajuste in ('PC', 'EE') and a.id_observacao_livro = :ID_OBSERVACAO_LIVRO)
