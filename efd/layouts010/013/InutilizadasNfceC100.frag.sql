-- The voided NFC-e numbers of the company, after its NF-e ones.
  join tresk_ven.parametros p on p.codigo_empresa = u.codigo_empresa
--#include EmpresaInutilizadasC100
union all
select 'C100', '1', '0', ' ', '65', '05', u.serie, substr(cast(u.numero as text), 1, 9),
       ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
       null, null, null, null, null, null, 3
  from pkg_inutilizacao_nfce.ppl_inutilizacao_nfce(:data_inicial, :data_final) u
