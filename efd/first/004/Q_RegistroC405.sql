-- The Z reductions of one printer in the period.
select /*PRG# 8819*/ 'C405' reg,
       to_char(z.data, 'DDMMYYYY') dt_doc,
--#include ReducaoZC405
   and z.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
   and z.data between cast(:data_inicial as date) and cast(:data_final as date)
 order by z.data, z.id_reducao_z
