-- Another line of the period with the same revenue code.
select count(*) quantidade
  from tresk_fis.dief_anexo_iii l
  join tresk_fis.dief_outras_obrigacoes o on o.id_dief_outras_obrigacoes = l.id_dief_outras_obrigacoes
 where l.id_apuracao_icms = cast(:id_apuracao_icms as numeric)
   and o.codigo = cast(:codigo as numeric)
   and l.id_dief_anexo_iii <> cast(:id_dief_anexo_iii as numeric)
