        union all
        -- the outgoing documents a supply entry refers to
        select distinct lst.efd_ordem, cast(s.tipo_documento as text), cast(s.emitente as text),
--#include ReferidaSaidaC113
          join pg_temp.efd_c100 lst on lst.id_nota_fiscal = ne.id_nota_fiscal
        union all
        -- the incoming documents a supply entry refers to
        select distinct lst.efd_ordem, cast(e.tipo_documento as text), cast(e.emitente as text),
--#include ReferidaEntradaC113
          join pg_temp.efd_c100 lst on lst.id_nota_fiscal = ne.id_nota_fiscal
