select v.efd_clas_estab_ind, v.codigo, v.descricao,
       '(' || v.codigo || ') - ' || v.descricao as descricao_classificacao
  from tresk_fis.v_efd_clas_estabelecimento v
 order by v.codigo, v.descricao
