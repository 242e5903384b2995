     and o.operacao <> 'C'
