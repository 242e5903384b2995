-- C197's electric-energy adjustments of the observation.
        union
        -- the electric-energy adjustments of this observation
        select a.cod_ajuste, substr(a.decricao, 1, 247), coalesce(a.codigo_produto, ' '),
               trunc(coalesce(sum(a.base_calculo_icms), 0), 2), trunc(coalesce(sum(a.aliquota_icms), 0), 2),
               trunc(coalesce(sum(a.valor_icms), 0), 2), trunc(coalesce(sum(a.outros_valores), 0), 2)
          from tresk_nfe.nota_fiscal_ajuste a
         where a.id_nota_fiscal = :ID_NOTA_FISCAL
           and a.tipo_ajuste = 'EE'
           and a.id_observacao_livro = :ID_OBSERVACAO_LIVRO
         group by a.cod_ajuste, a.decricao, a.codigo_produto
