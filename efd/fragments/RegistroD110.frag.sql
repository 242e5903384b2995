-- Items of an issued transport bill of model 07.
select 'D110' reg,
       cast(row_number() over (order by v.numero_item, v.id_item_nota) as text) num_item,
       v.codigo_produto cod_item,
       replace(to_char(trunc(coalesce(v.valor_contabil, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_serv,
       '0' vl_outr,
       v.id_item_nota
  from tresk_fis.v_nota_saida_icms v
 where v.id_nota_fiscal = :id_nota_fiscal
   and v.modelo = '07'
   and coalesce(v.situacao_nfe, ' ') not in ('C', 'G')
 order by v.numero_item, v.id_item_nota
