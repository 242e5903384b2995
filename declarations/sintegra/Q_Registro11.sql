-- Record 11, address of the declaring company (the one record 10 describes).
--#include Declarante
select '11' campo01,
       -- the stored number's digits in their own field; a number of more than five digits does
       -- not fit it and goes whole after the street, the number field zeros; "S/N" in the
       -- complement only for an address without a number
       rpad(coalesce(btrim(d.endereco), '')
            || case when length(tresk.so_numero(d.numero)) > 5 then ' ' || btrim(d.numero) else '' end, 34) campo02,
       case when length(tresk.so_numero(d.numero)) > 5 then '00000'
            else lpad(coalesce(tresk.so_numero(d.numero), ''), 5, '0') end campo03,
       rpad(coalesce(nullif(btrim(d.identificacao_empresa), ''),
                     case when tresk.so_numero(d.numero) is null then 'S/N' else '' end), 22) campo04,
       rpad(coalesce(d.bairro, ''), 15) campo05,
       rpad(coalesce(replace(d.cep, '-', ''), ''), 8) campo06,
       rpad(coalesce(nullif(btrim(d.diretor), ''), 'X'), 28) campo07,
       lpad(replace(replace(replace(replace(coalesce(d.fone, ''), '-', ''), ' ', ''), '(', ''), ')', ''), 12, '0') campo08,
       count(*) over () registro11
  from declarante d
