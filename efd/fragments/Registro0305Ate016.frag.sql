-- Record 0305 of layouts 005 to 013 and 016: the use of the CIAP assets.
select /*PRG# 8819*/ '0305' "REG",
       b.codigo_objeto_custo "COD_CCUS",
       coalesce(substr(b.observacao_local, 1, 255), '.') "FUNC",
       b.vida_util * 12 "VIDA_UTIL"
  from tresk_fis.bem b
 where b.id_bem = :ID_BEM
