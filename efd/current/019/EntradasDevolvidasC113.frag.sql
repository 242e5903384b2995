-- The columns and sources of a C113 branch: the entries a return note returns.
               coalesce(cast(e.cod_part as text), ' ') cod_part,
               coalesce(nullif(trim(e.modelo), ''), '55') cod_mod, coalesce(e.serie, ' ') ser,
               coalesce(substr(e.documento, 1, 9), ' ') num_doc, to_char(e.data_emissao, 'ddmmyyyy') dt_doc,
               case when coalesce(nullif(trim(e.modelo), ''), '55') = '55' then coalesce(e.chave_acesso, ' ') else ' ' end chv_doce,
               'ENTRADA' descricao
--#include DevolucoesC113
          join tresk_fis.v_nota_entrada_icms e on e.id_nota_fiscal = r.id_nota_fiscal
