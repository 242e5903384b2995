-- The partial totalisers of a Z reduction.
-- Partial totalisers of a Z reduction; the taxed ones carry their number and description.
select 'C420' reg,
       substr(t.codigo_totalizador, 1, 7) cod_tot_par,
       replace(to_char(trunc(sum(i.valor_acumulado), 2), 'FM9999999999999990.00'), '.', ',') vlr_acum_tot,
       case when t.possui_carga_tributaria = 0 then ' ' else substr(t.codigo_totalizador, 2, 1) end nr_tot,
       case when t.possui_carga_tributaria = 0 then ' '
            else substr(t.codigo_totalizador, 2, 1) || ' - ' || t.descricao end descr_nr_tot
  from tresk_fis.reducao_z_item i
  join tresk_fis.tipo_totalizador_ecf t on t.id_tipo_totalizador_ecf = i.id_tipo_totalizador_ecf
 where i.id_reducao_z = :id_reducao_z
 group by t.codigo_totalizador, t.descricao, t.possui_carga_tributaria
