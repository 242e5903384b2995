 where d.id_apuracao_icms = cast(:id_apuracao_icms as numeric)
   and d.uf = cast(:uf as text)
