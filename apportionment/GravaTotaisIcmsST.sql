update tresk_fis.apuracao_icms_st
--#include GravaTotaisSaldos
       deducao = :p_valor_deducao
 where id_apuracao_icms_st = :p_id_Apuracao_Icms_St
