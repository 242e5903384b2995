   -- a material with products, none of them principal, finds no description: its item goes
   and (p.descricao is not null
        or not exists (select 1 from tresk_ven.produto o where o.codigo_material = i.codigo_material))
