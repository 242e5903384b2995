-- the documents' records whose texts count
     and v.registro_efd in ('C100', 'C500', 'D100', 'D500')
