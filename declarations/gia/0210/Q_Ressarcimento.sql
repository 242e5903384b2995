-- CR 25 to 28 of the 02.10 variant: the reimbursement rows of every item of GIA histories of
-- the period whose sub-item is the occurrence's (:p_codigo_subitem).
select substr(r.tipo_tabela, 2) cr,
       case when r.tipo_tabela = 'Q28' then r.codigo_autorizacao
            else cast(cast(nullif(replace(r.ie, '.', ''), '') as numeric) as text) end campo2,
       case when r.tipo_tabela = 'Q28' then ''
            else lpad(btrim(r.nota_fiscal), 6, '0') end nota_fiscal,
       tresk_fis.gia_valor(r.valor) valor
  from tresk_fis.ressarcimento r
  join tresk_fis.apuracao_icms_item i on i.id_apuracao_icms_item = r.id_apuracao_icms_item
  join tresk_fis.apuracao_icms a on a.id_apuracao_icms = i.id_apuracao_icms
  join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
 where a.codigo_empresa = :codigo_empresa
   and a.data_inicial = :data_inicial
   and a.data_final = :data_final
   and i.valor > 0
--#include ItemDeHistoricoDaGia
   and tresk_fis.gia_subitem(h.codigo_subitem) = cast(:p_codigo_subitem as text)
 order by tresk_fis.gia_subitem(h.codigo_subitem), r.codigo_autorizacao, r.id_ressarcimento
