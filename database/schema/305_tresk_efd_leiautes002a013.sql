-- What the EFD files of layouts 002 to 013 read besides the other layouts' tables: the
-- destination country of a document (record 0150 of layouts 006 to 009). Safe to apply again.
set local role tresk;
\ir lib/tabela.sql

call pg_temp.colunas('tresk_nfe.nota_fiscal', 'codigo_pais_dest varchar(5)');

-- Layout 004 E210: the state an entry was booked from, and whether an entry category keeps the
-- tax of a livestock return in the books.
call pg_temp.colunas('tresk_mat.nota_entrada', 'uf varchar(2)');
call pg_temp.colunas('tresk_mat.categoria_nota_entrada',
                     'imprime_nota_devolucao numeric(1) check (imprime_nota_devolucao in (0, 1))');

-- Layout 004 D190: the rate an exit's ICMS row not taxed at its own rate corresponds to.
call pg_temp.colunas('tresk_fis.tributacao_saida', 'aliquota_icms_corresp numeric(7,4)');
