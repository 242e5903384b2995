-- The use of one good.
select /*PRG# 8819*/ '0305' reg,
       b.codigo_objeto_custo cod_ccus,
       substr(b.observacao_local, 1, 255) func,
       b.vida_util * 12 vida_util
  from tresk_fis.bem b
  left join tresk_fis.categoria ca on ca.id_categoria = b.id_categoria
 where b.id_bem = :ID_BEM
