-- the fields of record E116 from its lines
select /*PRG# 8819*/ 'E116' reg,
       l.cod_or,
       l.vl_or,
       l.dt_vcto,
       l.cod_rec,
       ' ' num_proc,
       ' ' ind_proc,
       ' ' proc,
       l.txt_compl,
       l.mes_ref
  from linhas l
