       -- layout 016: the asset's line amounts as G125 wrote them
--#include CodigoItemG140
       , replace(to_char(trunc(v.quantidade, 3), 'FM9999999999999990.00000'), '.', ',') qtd,
       trim(v.unidade_medida) unid,
       cast(:vl_imob_icms_op as text) vl_imob_icms_op,
       cast(:vl_imob_icms_st as text) vl_imob_icms_st,
       cast(:vl_imob_icms_frt as text) vl_imob_icms_frt,
       cast(:vl_imob_icms_dif as text) vl_imob_icms_dif
