-- The documents behind the period's adjustment lines, one line per document item. The model,
-- the participant (the code record 0150 gives an entity) and the blanks the model asks for are
-- those of each document; the item code is left empty.
select 'E113' reg,
       case when m.codigo in ('63', '65') then ' '
            else coalesce(cast(d.id_entidade_emitente as text), ' ') end cod_part,
       m.codigo cod_mod,
       d.serie ser,
       case when m.codigo in ('55', '57', '63', '65', '67') then ' ' else d.subserie end sub,
       d.numero_documento num_doc,
       to_char(d.emissao, 'ddmmyyyy') dt_doc,
       ' ' cod_item,
--#include DocumentosDoAjusteE113
   and i.origem <> 'U'
   and h.efd_gia = 1
 order by i.id_apuracao_icms_item, d.id_historico_icms_doc, di.id_doc_item
