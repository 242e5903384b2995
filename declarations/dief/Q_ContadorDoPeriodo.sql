-- The period's own accountant and accounting office (as the EFD's record 0100 takes them): the
-- responsible proposed when no declared period and no fiscal-year configuration gives one.
select a.nome_contador, a.cpf_contador, a.crc_contador, o.e_mail, o.fone, o.uf
  from tresk_fis.apuracao_icms a
  left join tresk_ven.entidade o on o.id_entidade = a.id_entidade_escritorio
 where a.id_apuracao_icms = :id_apuracao_icms
