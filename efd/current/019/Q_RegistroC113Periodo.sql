-- C113 of every document of the period's C100 list (pg_temp.efd_c100), in document order
-- (efd_ordem, the last column), each document's rows as Q_RegistroC113 gives them for it alone.
select 'C113' reg, r.ind_oper, r.ind_emit, r.cod_part, r.cod_mod, r.ser, ' ' sub, r.num_doc, r.dt_doc, r.chv_doce,
       '#FIM#' fim, r.descricao, r.efd_ordem
  from (
        -- entries this document returns (or complements)
        select distinct lst.efd_ordem, cast(e.tipo_documento as text) ind_oper, cast(e.emitente as text) ind_emit,
--#include EntradasDevolvidasC113
          join pg_temp.efd_c100 lst on lst.id_nota_fiscal = d.id_nota_fiscal_devolucao
        union all
        -- a livestock complement note: the notes its settlement settles
        select distinct lst.efd_ordem, cast(e.tipo_documento as text), cast(e.emitente as text), coalesce(cast(e.cod_part as text), ' '),
--#include ComplementoC113
          join pg_temp.efd_c100 lst on lst.id_nota_fiscal = ne.id_nota_fiscal
--#include SaidasReferidasDoPeriodoC113
        union all
        -- the rural producers' notes of the purchase this document settles
        select distinct lst.efd_ordem, case when nat.operacao = 'E' then '0' else '1' end,
--#include ProdutoresC113
          join pg_temp.efd_c100 lst on lst.id_nota_fiscal = ne.id_nota_fiscal
         where coalesce(trim(p.modelo_documento_fiscal), ' ') <> '7'
        union all
        -- exits this document returns
        select distinct lst.efd_ordem, cast(s.tipo_documento as text), cast(s.emitente as text), coalesce(cast(s.cod_part as text), ' '),
--#include SaidasDevolvidasC113
          join pg_temp.efd_c100 lst on lst.id_nota_fiscal = d.id_nota_fiscal_devolucao
         where trim(s.modelo) not in ('65', '59')
        union all
        -- the NFC-e that a manual exit note was issued for at a point of sale
--#include CabecaNfceDoPeriodoC113
--#include NfceC113
          join pg_temp.efd_c100 lst on lst.id_nota_fiscal = ns.id_nota_fiscal
         where ns.origem = 'M'
           and ns.sequencial_pdv is not null
           and m.codigo = '65'
       ) r
 order by r.efd_ordem, r.descricao collate "C", to_date(r.dt_doc, 'ddmmyyyy'), r.num_doc collate "C"
