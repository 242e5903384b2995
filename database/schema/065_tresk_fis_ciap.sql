-- CIAP: the fixed-asset register, its categories and accounts, the cost centres the assets sit
-- in and the monthly ledger of ICMS credit instalments (EFD block G and records 0300 to 0600).
-- Kept by the asset module of the suite; the fiscal module only reads them.
-- The tables themselves, with the columns the EFD block 0 reads, are made by
-- 050_tresk_efd_bloco0.sql; here the columns of the CIAP values. Safe to apply again.

set local role tresk;
\ir lib/tabela.sql

grant usage on schema tresk_fis, tresk_ger to tresk_user;

------------------------------------------------------------------------------------------------
-- Chart of accounts. classificacao is the full account number ("1.2.3.01.0001"), conta the
-- short number typed in the windows; grupo_contas the EFD nature code of record 0500 ("01"
-- assets ... "09" others).
------------------------------------------------------------------------------------------------

call pg_temp.colunas('tresk_fis.conta_contabil', 'tipo_classificacao varchar(1)');

------------------------------------------------------------------------------------------------
-- Asset categories: the account an acquisition is booked to (record 0300 COD_CTA, 0500).
------------------------------------------------------------------------------------------------

call pg_temp.colunas('tresk_fis.categoria', 'conta_debito_depreciacao numeric(10)');

------------------------------------------------------------------------------------------------
-- Assets. sequencial_item_entrada is the purchase item that brought the asset in (its entry
-- document is read through tresk_mat.item_entrada and the entry view). valor_original_ciap is
-- the ICMS credit of the acquisition, valor_base_ciap its base; vida_util is in years.
-- data_baixa is the write-off date, null while the asset is in use.
------------------------------------------------------------------------------------------------

call pg_temp.colunas('tresk_fis.bem',
                     'valor_original_ciap numeric(15, 2), valor_base_ciap numeric(15, 2)');
