     and m.situacao <> :situacao
