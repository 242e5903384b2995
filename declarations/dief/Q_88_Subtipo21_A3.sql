-- Record 88-21, annex III: tax due in the month by revenue code.
select '88' registro, '21' subtipo, to_char(a.data_inicial, 'MMYYYY') referencia,
       lpad(coalesce(o.codigo::text, ''), 4, '0') receita,
       tresk_fis.dief_n14(l.valor) valor,
       tresk_fis.dief_n14(coalesce(l.ressarcimento, 0)) ressarcimento,
       tresk_fis.dief_n14(l.valor_total) valor_total
  from tresk_fis.dief_anexo_iii l
  join tresk_fis.apuracao_icms a on a.id_apuracao_icms = l.id_apuracao_icms
  join tresk_fis.dief_outras_obrigacoes o on o.id_dief_outras_obrigacoes = l.id_dief_outras_obrigacoes
 where l.id_apuracao_icms = cast(:id_apuracao_icms as numeric)
 order by l.id_dief_anexo_iii
