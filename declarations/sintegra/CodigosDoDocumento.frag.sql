-- A document's model, issuer and situation in the codes of the Convênio's manual, read alike by
-- every record that repeats them, so that each line agrees with the document's record 50 (the
-- state's validator crosses them): the model the document stores when it is a two-digit code
-- (the energy bill's 06), else 55 for an NF-e and 01; "T" for a document a third party issued
-- (the EFD's IND_EMIT 1), else "P"; the situation from the EFD situation code: normal, cancelled,
-- extemporaneous normal or cancelled, denied, voided. Joined after the document rows d, which
-- carry modelo, especie, emitente and cod_sit.
cross join lateral (
  select case when d.modelo ~ '^[0-9]{2}$' then d.modelo else tresk_fis.sintegra_modelo(d.especie) end modelo,
         case when d.emitente = 1 then 'T' else 'P' end emitente,
         case d.cod_sit when '02' then 'S' when '01' then 'E' when '07' then 'E' when '03' then 'X'
                        when '04' then '2' when '05' then '4' else 'N' end situacao
) codigo
