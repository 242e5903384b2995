-- IND_BENEFICIO: a document adjustment's as it was recorded (a closed month writes what it was
-- filed with); the other lines take their code's setting as the month was closed, or of
-- now while it is open.
       , coalesce((select max(a.ind_beneficio) from tresk_nfe.nota_fiscal_ajuste a
                    where a.id_nota_fiscal = :ID_NOTA_FISCAL
                      and a.id_observacao_livro = :ID_OBSERVACAO_LIVRO
                      and a.tipo_ajuste in ('PC', 'EE')
                      and a.cod_ajuste = substr(u.cod_aj, 1, 10)),
                  tresk_fis.ind_beneficio_ajuste(cast(:ID_APURACAO_ICMS as numeric), substr(u.cod_aj, 1, 10))) ind_beneficio
