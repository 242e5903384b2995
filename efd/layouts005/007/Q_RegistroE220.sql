-- The adjustments of one state's substitution; the code is built from the company's state and
-- the history: debits 10, credit reversals 11, credits 12, debit reversals 13, deductions 14.
select /*PRG# 8819*/ 'E220' reg,
       case when h.tipo = 'D' and h.estorno = 0 then e.uf || '109999'
            when h.tipo = 'C' and h.estorno = 1 then e.uf || '119999'
            when h.tipo = 'C' and h.estorno = 0 then e.uf || '129999'
            when h.tipo = 'D' and h.estorno = 1 then e.uf || '139999'
            when h.tipo = 'E' and h.estorno = 0 then e.uf || '149999'
            else ' ' end cod_aj_apur,
       btrim(h.descricao) descr_compl_aj,
       i.valor vl_aj_apur
  from tresk_fis.apuracao_icms_st_item i
  join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
  join tresk_fis.apuracao_icms_st s on s.id_apuracao_icms_st = i.id_apuracao_icms_st
  join tresk_fis.apuracao_icms a on a.id_apuracao_icms = s.id_apuracao_icms
  join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
 where i.id_apuracao_icms_st = :id_apuracao_icms_st
 order by h.id_historico_icms, i.id_apuracao_icms_st_item
