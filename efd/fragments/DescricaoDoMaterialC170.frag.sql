-- C170 of the period: the description is the material's main product's (one at most), else the
-- material's name; cleaned in here so that it is worked out once per material, not once per item
-- (translate is slow).
  left join lateral (select trim(tresk.tira_acento(translate(coalesce(p.descricao, m.nome), chr(13) || chr(10) || chr(9), ''))) descr_compl
                       from tresk_mat.material m
                       left join lateral (select p.descricao from tresk_ven.produto p
                                           where p.codigo_material = m.codigo_material and p.principal = 1
                                           order by p.sequencial_produto
                                           limit 1) p on true
                      where m.codigo_material = i.codigo_material) md on true
