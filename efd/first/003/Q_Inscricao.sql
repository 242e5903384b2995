-- The inconsistencies of the run: participants under key 7, materials under key 8 and entry
-- items under key 9 (descriptions of items without NCM), counted per row.
with secoes as (
--#include EntidadesInscricao
   where e.id_entidade in (select k.numero from tresk.clausula_in k where k.chave = 7)
--#include MateriaisInscricao
   where m.codigo_material in (select k.numero from tresk.clausula_in k where k.chave = 8)
  union all
  select 'Inconsistências NCM', 'Código', 'Nome', ' ', ' ', cast(i.codigo_material as text), i.descricao, '', ' '
    from tresk_nfe.item_nota i
    join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = i.id_nota_fiscal and n.tipo_documento = 0
    join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
   where i.descricao in (select k.caracter from tresk.clausula_in k where k.chave = 9)
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and greatest(n.data_saida_entrada, n.data_emissao) between cast(:data_inicial as date) and cast(:data_final as date)
     and c.efd_registro0200 = 1
     and nullif(trim(i.ncm), '') is null
)
select /*PRG# 8424*/ s.relatorio "RELATORIO", s.coluna_codigo "COLUNA_CODIGO", s.coluna_nome "COLUNA_NOME",
--#include ContagemInscricao
 order by s.relatorio, s.codigo, s.nome
