-- Annex III lines of the period.
select l.id_dief_anexo_iii, l.id_apuracao_icms, l.id_dief_outras_obrigacoes, l.valor, l.ressarcimento,
       l.valor_total, a.data_inicial, to_char(a.data_inicial, 'MM/YYYY') referencia, o.codigo, o.descricao
  from tresk_fis.dief_anexo_iii l
  join tresk_fis.apuracao_icms a on a.id_apuracao_icms = l.id_apuracao_icms
  left join tresk_fis.dief_outras_obrigacoes o on o.id_dief_outras_obrigacoes = l.id_dief_outras_obrigacoes
 where l.id_apuracao_icms = cast(:id_apuracao_icms as numeric)
 order by l.id_dief_anexo_iii
