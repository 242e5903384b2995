-- The totalizers of a Z reduction; the taxed ones carry their number and description.
select /*PRG# 8819*/ 'C420' reg,
       substr(x.codigo_totalizador, 1, 7) cod_tot_par,
       x.vlr_acum_tot,
       case when x.possui_carga_tributaria <> 0
            then cast(count(*) over (partition by x.codigo_totalizador) as text) end nr_tot,
       case when x.possui_carga_tributaria <> 0
            then count(*) over (partition by x.codigo_totalizador) || ' - ' || x.descricao end descr_nr_tot
  from (select t.codigo_totalizador, t.descricao, t.possui_carga_tributaria,
               replace(to_char(trunc(sum(i.valor_acumulado), 2), 'FM9999999999999990.00'), '.', ',') vlr_acum_tot
          from tresk_fis.reducao_z_item i
          join tresk_fis.tipo_totalizador_ecf t on t.id_tipo_totalizador_ecf = i.id_tipo_totalizador_ecf
         where i.id_reducao_z = :id_reducao_z
         group by t.codigo_totalizador, t.descricao, t.possui_carga_tributaria) x
 order by x.codigo_totalizador collate "C"
