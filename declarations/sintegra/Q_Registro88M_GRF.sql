-- Record 88-M of the GRF option (São Paulo), no movement: one line per company CNPJ of the
-- entries (any situation). 124 characters.
--#include EntradasDoGrf
)
select distinct '88' tipo, 'M' subtipo,
       rpad(coalesce(tresk.so_numero(e.cnpj_empresa), ''), 14) cnpj_cpf,
       'Sem Movimento de Entradas/Saídas' mensagem,
       rpad(' ', 75) brancos
  from entradas e
 order by 3
