-- The CAT 66 adjustments of the observation.
  union
  select 3,
         a.cod_ajuste,
         a.decricao,
         null,
         replace(to_char(trunc(sum(a.base_calculo_icms), 2), 'FM9999999999999990.00'), '.', ','),
         replace(to_char(trunc(sum(a.aliquota_icms), 2), 'FM9999999999999990.00'), '.', ','),
         replace(to_char(trunc(sum(a.valor_icms), 2), 'FM9999999999999990.00'), '.', ','),
         replace(to_char(trunc(sum(a.outros_valores), 2), 'FM9999999999999990.00'), '.', ',')
    from tresk_nfe.nota_fiscal_ajuste a
   where a.id_nota_fiscal = :ID_NOTA_FISCAL
     and a.tipo_ajuste = 'PC'
     and a.id_observacao_livro = :ID_OBSERVACAO_LIVRO
   group by a.cod_ajuste, a.decricao
