       -- once per document
       v.id_nota_fiscal
