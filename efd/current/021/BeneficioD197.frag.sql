-- IND_BENEFICIO: a CAT 66 adjustment's as it was recorded (a closed month writes what it was
-- filed with); the other lines take their code's setting as the month was closed, or of
-- now while it is open.
       , coalesce(case when a.ramo = 3 then
                         (select max(n.ind_beneficio) from tresk_nfe.nota_fiscal_ajuste n
                           where n.id_nota_fiscal = :ID_NOTA_FISCAL
                             and n.tipo_ajuste = 'PC'
                             and n.id_observacao_livro = :ID_OBSERVACAO_LIVRO
                             and n.cod_ajuste = a.cod_aj) end,
                  tresk_fis.ind_beneficio_ajuste(cast(:ID_APURACAO_ICMS as numeric), a.cod_aj)) ind_beneficio
