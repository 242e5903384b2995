        union all
        -- the outgoing documents a supply entry refers to
        select distinct cast(s.tipo_documento as text), cast(s.emitente as text),
--#include ReferidaSaidaC113
         where ne.id_nota_fiscal = :ID_NOTA_FISCAL
        union all
        -- the incoming documents a supply entry refers to
        select distinct cast(e.tipo_documento as text), cast(e.emitente as text),
--#include ReferidaEntradaC113
         where ne.id_nota_fiscal = :ID_NOTA_FISCAL
