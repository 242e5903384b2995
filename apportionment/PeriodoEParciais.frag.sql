--#include ParciaisDoPeriodo
                            union
                            select cast(:id_apuracao_icms as numeric))
