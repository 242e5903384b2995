         null genero,
         null cest
