-- The participant and the PIS and COFINS of a communication item.
       '0' ind_rec,
       cast(v.id_entidade as text) cod_part,
       replace(to_char(trunc(coalesce(v.valor_pis, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_pis,
       replace(to_char(trunc(coalesce(v.valor_cofins, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_cofins,
       ' ' cod_cta,
       v.id_item_nota
