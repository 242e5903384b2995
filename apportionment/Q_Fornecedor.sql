-- The accounting office as an active supplier.
select /*PRG# 8794*/ f.codigo_fornecedor, f.id_entidade
  from tresk_mat.fornecedor f
 where f.situacao = 'A'
   and f.id_entidade = :id_entidade
