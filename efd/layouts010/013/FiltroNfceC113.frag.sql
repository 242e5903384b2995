-- C113: the NFC-e of a manual exit.
           and m.codigo = '65'
