-- Road freight bills of an exit transport note.
select /*PRG# 8424*/ 'D130' reg,
       cast(null as text) cod_part_consg,
       cast(null as text) cod_part_red,
       case when f.quempaga = 0 then '1' else '2' end ind_frt_red,
       to_char(co.codigo_municipio_ibge, 'FM0000000') cod_mun_orig,
       to_char(ce.codigo_municipio_ibge, 'FM0000000') cod_mun_dest,
       substr(trim(f.placa), 1, 7) veic_id,
       replace(to_char(trunc(f.valor_total, 2), 'FM9999999999999990.00'), '.', ',') vl_liq_frt,
       replace(to_char(trunc(f.valor_sec_cat, 2), 'FM9999999999999990.00'), '.', ',') vl_sec_cat,
       replace(to_char(trunc(f.valor_despesas, 2), 'FM9999999999999990.00'), '.', ',') vl_desp,
       replace(to_char(trunc(f.valor_pedagio, 2), 'FM9999999999999990.00'), '.', ',') vl_pedg,
       replace(to_char(trunc(f.valor_outros, 2), 'FM9999999999999990.00'), '.', ',') vl_out,
       replace(to_char(trunc(f.valor_total, 2), 'FM9999999999999990.00'), '.', ',') vl_frt,
       f.uf_placa uf_id
  from tresk_mat.nota_saida s
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = s.sequencial_categoria_pedido
  join tresk_pec.frete_ctrc f on f.sequencial_nota_saida_frete = s.sequencial_nota_saida
  left join tresk_fin.cidade co on co.id_cidade = f.id_cidade_coleta
  left join tresk_fin.cidade ce on ce.id_cidade = f.id_cidade_entrega
 where s.sequencial_nota_saida = :sequencial_nota_saida
   and coalesce(s.situacao, ' ') <> 'C' and c.efd_registrod130 = 1 and c.livro_fiscal = 1
 order by f.id_frete_ctrc
