-- No account, referred document, injected energy nor other deductions.
       ' ' cod_cta,
       ' ' cod_mod_doc_ref,
       ' ' hash_doc_ref,
       ' ' ser_doc_ref,
       ' ' num_doc_ref,
       ' ' mes_doc_ref,
       ' ' energ_injet,
       ' ' outras_ded,
