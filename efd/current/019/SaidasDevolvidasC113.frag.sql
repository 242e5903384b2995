-- The columns and sources of a C113 branch: the exits a return note returns.
               coalesce(nullif(trim(s.modelo), ''), '55'), coalesce(s.serie, ' '), coalesce(substr(s.documento, 1, 9), ' '),
               to_char(s.data_emissao, 'ddmmyyyy'), coalesce(s.chave_acesso, ' '),
               'SAIDAS'
--#include DevolucoesC113
          join tresk_fis.v_nota_saida_icms s on s.id_nota_fiscal = r.id_nota_fiscal
