-- The CFOP of an item.
       trim(to_char(trunc(i.cfop), '0000')) cfop,
