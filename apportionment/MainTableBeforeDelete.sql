-- What hangs on the period goes before the period itself (inside the delete transaction).
call tresk_fis.exclui_dependentes_apuracao_icms(:p_id_Apuracao_Icms)
