         null,
         null
