-- The inconsistency report of the run: the rows behind keys 7, 8, 9 and 12 for the listed
-- companies, each listed thing counted per group, ordered by the code column's caption.
with secoes as (
--#include EntidadesInscricao
    join tresk.clausula_in k on k.chave = 7 and k.numero = e.id_entidade
--#include MateriaisInscricao
    join tresk.clausula_in k on k.chave = 8 and k.numero = m.codigo_material
  union all
  select * from (
    select distinct 'Inconsistências NCM', 'Código', 'Nome', ' ', ' ', cast(i.codigo_material as text), i.descricao, '', ' '
      from tresk_nfe.item_nota i
      join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = i.id_nota_fiscal
      join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
     where i.descricao in (select k.caracter from tresk.clausula_in k where k.chave = 9)
       and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
       and greatest(n.data_saida_entrada, n.data_emissao) between cast(:data_inicial as date) and cast(:data_final as date)
       and n.tipo_documento = 0
       and c.efd_registro0200 = 1
       and nullif(replace(replace(trim(i.ncm), '.', ''), ' ', ''), '') is null) itens
  union all
  select 'Notas de Saída do Tipo ECF com Série não Parametrizada no Cadastro de Equipamento ECF', 'Número Nota Saída',
         'Serie Nota ', ' ', ' ', cast(s.nota_saida as text), cast(s.serie as text), '', ' '
    from tresk_mat.nota_saida s
    join tresk.clausula_in k on k.chave = 12 and k.numero = s.sequencial_nota_saida
)
select /*PRG# 8819*/ s.relatorio "RELATORIO", s.coluna_codigo "COLUNA_CODIGO", s.coluna_nome "COLUNA_NOME",
--#include ContagemInscricao
 order by s.coluna_codigo
