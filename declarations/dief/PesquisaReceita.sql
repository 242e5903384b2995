-- The revenue codes of annex III for the search window.
select codigo "Código", descricao "Descrição" from tresk_fis.dief_outras_obrigacoes
