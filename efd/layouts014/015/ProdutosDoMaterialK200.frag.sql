       -- every product of the material
         ) p on true
