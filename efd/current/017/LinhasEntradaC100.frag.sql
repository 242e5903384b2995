-- The item rows of the entries, with whether the document has ICMS relief under a special
-- regime and its accounting total.
          from (select v.*,
                       -- the special total of a document with ICMS relief under a special regime
                       coalesce(lpad(cast(v.cst_icms as text), 3, '0') = '090' and v.possui_regime_especial = 1
                                and v.valor_desoneracao_icms > 0, false) regime_especial,
                       sum(coalesce(v.valor_contabil, 0)) over (partition by v.id_nota_fiscal) contabil_documento
