select '0305' reg,
       coalesce(b.codigo_objeto_custo, ' ') cod_ccus,
       coalesce(substr(b.observacao_local, 1, 255), '.') func,
       b.vida_util * 12 vida_util
  from tresk_fis.bem b
 where b.id_bem = :ID_BEM
