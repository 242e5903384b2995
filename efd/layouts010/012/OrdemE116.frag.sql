 order by l.parte
