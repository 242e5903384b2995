         -- the material's unit, else the document's
         coalesce(m.codigo_unidade_medida, i.unidade) unidade,
