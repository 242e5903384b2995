       btrim(h.descricao) descr_compl_aj,
