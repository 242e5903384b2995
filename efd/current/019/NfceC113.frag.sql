-- The columns and sources of a C113 branch: the NFC-e a manual exit note stands for.
               '65', coalesce(r.serie, ' '), substr(cast(r.numero_documento as text), 1, 9),
               to_char(r.data_emissao, 'ddmmyyyy'), coalesce(r.chave_acesso, ' '),
               'NFCE'
          from tresk_mat.nota_saida ns
          join tresk_nfe.nota_fiscal r on r.id_nota_fiscal = ns.id_nota_fiscal_referencia
          join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = r.id_modelo_documento_efd
