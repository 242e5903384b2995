-- An electronic bill (model 66) carries its key; no bill refers to another.
       case when d.modelo = '66' then d.chave_acesso else ' ' end chv_doce,
       case when d.modelo = '66' then '1' else ' ' end fin_doce,
       ' ' chv_doce_ref,
