       case when t.sem_valores then ' '
            when t.ind_oper = '1' and t.modelo_65 then '9'
            when t.modalidade_frete = 0 then '1'
            when t.modalidade_frete = 1 then '2'
            when t.modalidade_frete = 2 then '0'
            else coalesce(cast(t.modalidade_frete as text), ' ') end ind_frt,
