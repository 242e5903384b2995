insert into tresk.clausula_in (chave, caracter, numero) values (:chave, :caracter, :numero)
