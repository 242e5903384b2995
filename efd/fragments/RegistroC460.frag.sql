-- Fiscal-printer notes of a Z reduction; a cancelled one keeps only its number and situation.
--#include ColunasC460
 group by trim(i.modelo), i.cod_sit, substr(i.documento, 1, 6), i.data_emissao, i.valor_total, i.id_nota_fiscal
 order by min(cast(i.documento as numeric)), i.id_nota_fiscal
