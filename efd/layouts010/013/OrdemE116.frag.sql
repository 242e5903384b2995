 order by l.parte, l.vencimento
