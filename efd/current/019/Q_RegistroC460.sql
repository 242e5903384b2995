-- Coupons of a Z reduction; a cancelled one keeps only its number and situation.
--#include ColunasC460
--#include SituacoesC460
 group by i.modelo, i.cod_sit, substr(i.documento, 1, 6), i.data_emissao, i.valor_total, i.id_nota_fiscal
 order by min(case when trim(i.documento) ~ '^[0-9]+$' then cast(i.documento as numeric) end), i.id_nota_fiscal
