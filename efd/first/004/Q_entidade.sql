select /*PRG# 8819*/ case when upper(trim(e.rg_inscricao)) = 'ISENTO' then null
            else translate(e.rg_inscricao, '.-/', '') end id_st,
       e.uf uf_st
  from tresk_ven.entidade e
 where e.id_entidade = cast(:id_entidade as numeric)
