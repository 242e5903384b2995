     -- layouts 005 and 006: the fiscal-printer documents too
     and v.registro_efd in ('C100', 'C400', 'C500', 'D100', 'D500')
