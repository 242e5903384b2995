         null
