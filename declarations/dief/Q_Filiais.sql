-- The head office (0) and the active branches of the company (of every company for 0).
select 0 codigo, '<Matriz>' nome
union all
select f.codigo_filial, f.descricao
  from tresk_fis.filial f
 where (f.codigo_empresa = cast(:codigo_empresa as numeric) or cast(:codigo_empresa as numeric) = 0)
   and f.ativo = 1
   and f.coligada = 0
 order by 1
