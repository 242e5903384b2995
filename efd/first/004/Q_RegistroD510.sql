-- The items of an exit communication document in use, numbered; the item codes are those
-- record 0200 lists.
select /*PRG# 8819*/ 'D510' reg,
--#include NumeroECodigo510
       cl.codigo cod_class,
--#include ValoresDoItem510
       replace(to_char(trunc(i.base_calculo_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(i.aliquota_icms, 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(trunc(i.valor_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(trunc(i.base_calculo_icms_st, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms_st,
       replace(to_char(trunc(i.valor_icms_st, 2), 'FM9999999999999990.00'), '.', ',') vl_icms_st,
       '0' ind_rec,
       cast(n.id_entidade_dest as text) cod_part,
       replace(to_char(trunc(i.valor_pis, 2), 'FM9999999999999990.00'), '.', ',') vl_pis,
       replace(to_char(trunc(i.valor_cofins, 2), 'FM9999999999999990.00'), '.', ',') vl_cofins
--#include ItensDaSaida
  left join tresk_fis.classificacao_item_nfe cl on cl.id_classificacao_item_nfe = mp.id_classificacao_item_nfe
 where n.id_nota_fiscal = :id_nota_fiscal and n.tipo_documento = 1 and n.situacao <> 'C'
   and c.efd_registrod510 = 1 and c.livro_fiscal = 1
