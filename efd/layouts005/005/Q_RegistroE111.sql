-- Every adjustment line of the main period; the adjustment code is built from the company's
-- state and the history: debits 00, credit reversals 01, credits 02, debit reversals 03;
-- any other history has none.
select /*PRG# 8819*/ 'E111' reg,
       case when h.tipo = 'D' and h.estorno = 0 then e.uf || '009999'
            when h.tipo = 'C' and h.estorno = 1 then e.uf || '019999'
            when h.tipo = 'C' and h.estorno = 0 then e.uf || '029999'
            when h.tipo = 'D' and h.estorno = 1 then e.uf || '039999'
            else ' ' end cod_aj_apur,
       btrim(h.descricao) descr_compl_aj,
       i.valor vl_aj_apur
  from tresk_fis.apuracao_icms a
  join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
  join tresk_fis.apuracao_icms_item i on i.id_apuracao_icms = a.id_apuracao_icms
  join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
 where a.id_apuracao_icms = :id_apuracao_icms
   and a.tipo = 'P'
 order by h.id_historico_icms, i.id_apuracao_icms_item
