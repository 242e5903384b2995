-- C170 of layouts 003 and 004: the model and situation of the document, and its items.
         case when trim(m.codigo) in ('01', '1B', '04', '55') then trim(m.codigo) else '55' end cod_mod,
         case when n.situacao = 'C' then '02' when n.situacao = 'G' and n.emitente = 0 then '04'
              when n.finalidade_emissao = 2 then '06' else '00' end cod_sit
--#include ModeloDaNota
     and coalesce(ce.efd_registroc170, cs.efd_registroc170) = 1
     and coalesce(ce.livro_fiscal, cs.livro_fiscal) = 1
),
i as (
  select it.*, d.tipo_documento,
