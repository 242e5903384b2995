-- CR 25 to 28, the reimbursement rows of one adjustment item (:id_apuracao_icms_item): table
-- 28 carries the authorisation code where the others carry the registration and the note.
select substr(r.tipo_tabela, 2) cr,
       case when r.tipo_tabela = 'Q28' then r.codigo_autorizacao
            else cast(cast(nullif(replace(r.ie, '.', ''), '') as numeric) as text) end campo2,
       case when r.tipo_tabela = 'Q28' then ''
            else lpad(btrim(r.nota_fiscal), 6, '0') end nota_fiscal,
       tresk_fis.gia_valor(r.valor) valor
  from tresk_fis.ressarcimento r
 where r.id_apuracao_icms_item = :id_apuracao_icms_item
 order by 1, 2, 3, r.codigo_autorizacao, r.id_ressarcimento
