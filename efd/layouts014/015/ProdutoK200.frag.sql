         -- every product of a stocked material has a line with the material's whole balance
         p.codigo_produto,
