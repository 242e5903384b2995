-- The columns of a receivable title of C140 after its issuer.
               case es.codigo_especie when 'DUP' then '00' when 'CHQ' then '01' else '99' end ind_tit,
               coalesce(es.descricao, ' ') desc_tit, coalesce(t.numero_titulo, ' ') num_tit, t.valor,
               t.sequencial_titulo_receber chave, 'R' tipo
