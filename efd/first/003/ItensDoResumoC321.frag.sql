-- The consumer-note items of the summary's number range, CST, CFOP and rate
 where n.tipo_documento = 1 and c.efd_registroc321 = 1 and c.livro_fiscal = 1
   and cast(i.codigo_natureza_operacao as text) like '5%' and i.total_item > 0
   and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
   and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
   and n.numero_documento between cast(:doc_inicial as numeric) and cast(:doc_final as numeric)
   and lpad(cast(i.cst_icms as text), 3, '0') = :cst_icms
   and to_char(trunc(i.codigo_natureza_operacao), 'FM0000') = :cfop
