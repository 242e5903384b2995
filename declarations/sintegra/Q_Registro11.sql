-- Record 11, address of the declaring company (the one record 10 describes).
--#include Declarante
select '11' campo01,
       rpad(coalesce(btrim(d.endereco), ''), 34) campo02,
       -- the stored number's digits; "S/N" in the complement only for an address without one
       lpad(coalesce(right(tresk.so_numero(d.numero), 5), ''), 5, '0') campo03,
       rpad(coalesce(nullif(btrim(d.identificacao_empresa), ''),
                     case when tresk.so_numero(d.numero) is null then 'S/N' else '' end), 22) campo04,
       rpad(coalesce(d.bairro, ''), 15) campo05,
       rpad(coalesce(replace(d.cep, '-', ''), ''), 8) campo06,
       rpad(coalesce(nullif(btrim(d.diretor), ''), 'X'), 28) campo07,
       lpad(replace(replace(replace(replace(coalesce(d.fone, ''), '-', ''), ' ', ''), '(', ''), ')', ''), 12, '0') campo08,
       count(*) over () registro11
  from declarante d
