select 'C113' reg, r.ind_oper, r.ind_emit, r.cod_part, r.cod_mod, r.ser, ' ' sub, r.num_doc, r.dt_doc, r.chv_doce,
       '#FIM#' fim, r.descricao
  from (
        -- entries this document returns (or complements)
        select distinct cast(e.tipo_documento as text) ind_oper, cast(e.emitente as text) ind_emit,
--#include EntradasDevolvidasC113
         where d.id_nota_fiscal_devolucao = :ID_NOTA_FISCAL
        union all
        -- a livestock complement note: the notes its settlement settles
        select distinct cast(e.tipo_documento as text), cast(e.emitente as text), coalesce(cast(e.cod_part as text), ' '),
--#include ComplementoC113
         where ne.id_nota_fiscal = :ID_NOTA_FISCAL
--#include SaidasReferidasC113
        union all
        -- the rural producers' notes of the purchase this document settles
        select distinct case when nat.operacao = 'E' then '0' else '1' end,
--#include ProdutoresC113
         where ne.id_nota_fiscal = :ID_NOTA_FISCAL
           and coalesce(trim(p.modelo_documento_fiscal), ' ') <> '7'
        union all
        -- exits this document returns
        select distinct cast(s.tipo_documento as text), cast(s.emitente as text), coalesce(cast(s.cod_part as text), ' '),
--#include SaidasDevolvidasC113
         where d.id_nota_fiscal_devolucao = :ID_NOTA_FISCAL
           and trim(s.modelo) not in ('65', '59')
        union all
        -- the NFC-e that a manual exit note was issued for at a point of sale
--#include CabecaNfceC113
--#include NfceC113
         where ns.id_nota_fiscal = :ID_NOTA_FISCAL
           and ns.origem = 'M'
           and ns.sequencial_pdv is not null
           and m.codigo = '65'
       ) r
 order by r.descricao collate "C", to_date(r.dt_doc, 'ddmmyyyy'), r.num_doc collate "C"
