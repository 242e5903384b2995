-- C100 of layouts 003 and 004: the operation, issuer, participant, model and situation.
       cast(d.tipo_documento as text) ind_oper,
       cast(d.emitente as text) ind_emit,
       cast(d.id_entidade_dest as text) cod_part,
       d.cod_mod,
       d.cod_sit,
