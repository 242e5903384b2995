SELECT nome FROM tresk_ven.entidade WHERE id_entidade = :ID_ENTIDADE
