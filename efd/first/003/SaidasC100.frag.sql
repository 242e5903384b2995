-- C100 of layouts 003 and 004: the exits' date, category and model, and the situation of every document.
--#include SaidaNoLivro
   where n.tipo_documento = 1 and c.livro_fiscal = 1 and c.efd_registroc100 = 1
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
),
d as (
  select docs.*,
         case when trim(modelo) in ('01', '1B', '04', '55') then trim(modelo) else '55' end cod_mod,
         case when situacao = 'C' then '02'
              when situacao = 'G' and emitente = 0 then '04'
              when finalidade_emissao = 2 then '06'
