select /*PRG# 8424*/ e.uf, translate(e.rg_inscricao, '.-/', '') inscricao,
       case when upper(trim(e.rg_inscricao)) = 'ISENTO' then 1 else 0 end isento
  from tresk_ven.entidade e
 where e.id_entidade = :id_entidade
