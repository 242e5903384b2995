-- Record 11, address of the declaring company (the one record 10 describes).
--#include Declarante
select '11' campo01,
       rpad(coalesce(d.endereco, '') || ' ' || coalesce(d.numero, ''), 34) campo02,
       '00000' campo03,
       rpad(coalesce(nullif(btrim(d.identificacao_empresa), ''), 'S/N'), 22) campo04,
       rpad(coalesce(d.bairro, ''), 15) campo05,
       rpad(coalesce(replace(d.cep, '-', ''), ''), 8) campo06,
       rpad(coalesce(nullif(btrim(d.diretor), ''), 'X'), 28) campo07,
       lpad(replace(replace(replace(replace(coalesce(d.fone, ''), '-', ''), ' ', ''), '(', ''), ')', ''), 12, '0') campo08,
       count(*) over () registro11
  from declarante d
