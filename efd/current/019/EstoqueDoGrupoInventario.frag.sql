-- The company group and the item and description of a stock row
with grupo as (
  select g.codigo_empresa
    from tresk_fis.empresa g, tresk_fis.empresa e
   where e.codigo_empresa = :codigo_empresa
     and (trim(g.cgc) = trim(e.cgc)
     and trim(g.inscricao_estadual) = trim(e.inscricao_estadual)
     and (g.codigo_empresa = e.codigo_empresa or
--#include GrupoDeclarado
         ))
),
sistema as (
  select case when m.tipo_material = 'P' then p.codigo_produto else 'M' || m.codigo_material end cod_item,
         case when m.tipo_material = 'P' then p.descricao else m.nome end descricao,
         m.codigo_unidade_medida unid,
