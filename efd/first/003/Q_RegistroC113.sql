-- The document itself as the referenced document of a return (entries of origin 'DS', exits 'DE').
select /*PRG# 8424*/ 'C113' reg, cast(n.tipo_documento as text) ind_oper, cast(n.emitente as text) ind_emit,
       cast(n.id_entidade_dest as text) cod_part, coalesce(trim(m.codigo), '55') cod_mod, n.serie ser,
       substr(cast(n.numero_documento as text), 1, 9) num_doc, to_char(n.data_emissao, 'DDMMYYYY') dt_doc
--#include ModeloDaNota
   and coalesce(ce.efd_registroc113, cs.efd_registroc113) = 1
   and ((n.tipo_documento = 0 and n.origem = case when cast(:cod_ver as text) = '002' then 'DE' else 'DS' end)
        or (n.tipo_documento = 1 and n.origem = 'DE'))
