-- Documents that this one returns, as the return links name them, from both views; one line
-- per distinct value set.
select distinct r.reg, r.ind_oper, r.ind_emit, r.cod_part, r.cod_mod, r.ser, r.sub, r.num_doc, r.dt_doc
  from (select 'C113' reg, cast(e.tipo_documento as text) ind_oper, cast(e.emitente as text) ind_emit,
--#include ParticipanteEntradaC113
               coalesce(e.serie, ' ') ser, ' ' sub, coalesce(substr(e.documento, 1, 9), ' ') num_doc,
               coalesce(to_char(e.data_emissao, 'ddmmyyyy'), ' ') dt_doc
          from tresk_nfe.nota_fiscal_devolucao d
          join tresk_fis.v_nota_entrada_icms e on e.id_nota_fiscal = d.id_nota_fiscal_referenciada
         where d.id_nota_fiscal_devolucao = :ID_NOTA_FISCAL
        union all
--#include ParticipanteSaidaC113
               coalesce(nullif(trim(s.modelo), ''), '55'), coalesce(s.serie, ' '), ' ',
               coalesce(substr(s.documento, 1, 9), ' '), coalesce(to_char(s.data_emissao, 'ddmmyyyy'), ' ')
          from tresk_nfe.nota_fiscal_devolucao d
          join tresk_fis.v_nota_saida_icms s on s.id_nota_fiscal = d.id_nota_fiscal_referenciada
--#include ModeloC113