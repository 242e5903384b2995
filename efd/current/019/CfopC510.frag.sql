-- The CFOP of an item.
       trim(to_char(i.cfop, '0000')) cfop,
