-- Items of an issued communication document whose record declares them (the principal product).
--#include ColunasD510
       trim(to_char(trunc(v.cfop), '0000')) cfop,
       replace(to_char(trunc(coalesce(v.base_calculo_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(v.aliquota_icms, 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(trunc(coalesce(v.valor_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(trunc(coalesce(v.base_calculo_icms_st, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms_st,
       replace(to_char(trunc(coalesce(v.valor_icms_st, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_icms_st,
--#include ParticipanteD510
  from tresk_fis.v_nota_saida_icms v
  left join tresk_ven.produto p on p.codigo_produto = v.codigo_produto
  left join tresk_mat.material m on m.codigo_material = p.codigo_material
  left join tresk_fis.classificacao_item_nfe c on c.id_classificacao_item_nfe = m.id_classificacao_item_nfe
 where v.id_nota_fiscal = :ID_NOTA_FISCAL
   and coalesce(p.principal, 1) = 1
   and coalesce(v.situacao_nfe, ' ') not in ('C', 'G')
   and v.geraregistroitem = 1
 order by v.numero_item, v.id_item_nota
