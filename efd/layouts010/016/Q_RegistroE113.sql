-- The documents behind the period's declared adjustment lines (FUNDERSUL lines apart), one
-- line per document item. Each line reports its own document's model and issuer and its item's
-- material, so that the blanks the model asks for fit the document.
select 'E113' reg,
       case when m.codigo in ('63', '65') then ' '
            else coalesce(cast(d.id_entidade_emitente as text), ' ') end cod_part,
       m.codigo cod_mod,
       d.serie ser,
       case when m.codigo in ('55', '57', '63', '65', '67') then ' ' else cast(d.subserie as text) end sub,
       d.numero_documento num_doc,
       to_char(d.emissao, 'ddmmyyyy') dt_doc,
       case when m.codigo = '63' then ' '
            else coalesce('M' || cast(di.codigo_material as text), ' ') end cod_item,
--#include DocumentosDoAjusteE113
   and coalesce(i.origem, 'M') <> 'U'
   and h.efd_gia = 1
 order by i.id_apuracao_icms_item, d.id_historico_icms_doc
