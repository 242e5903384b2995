       -- a FEEF line is described by its observation
       case when coalesce(i.origem, 'M') = 'F' then btrim(i.observacao) else btrim(h.descricao) end descr_compl_aj,
