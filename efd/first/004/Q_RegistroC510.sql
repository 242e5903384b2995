-- The items of an exit utility bill, numbered; the item code is the one record 0200 lists.
select /*PRG# 8819*/ 'C510' reg,
--#include NumeroECodigo510
       coalesce(clp.codigo, cli.codigo) cod_class,
--#include ValoresDoItem510
--#include IcmsStDoItem
       '0' ind_rec,
       cast(n.id_entidade_dest as text) cod_part,
       replace(to_char(trunc(i.valor_pis, 2), 'FM9999999999999990.00'), '.', ',') vl_pis,
       replace(to_char(trunc(i.valor_cofins, 2), 'FM9999999999999990.00'), '.', ',') vl_cofins
--#include ItensDaSaida
  left join tresk_fis.classificacao_item_nfe clp on clp.id_classificacao_item_nfe = mp.id_classificacao_item_nfe
  left join tresk_fis.classificacao_item_nfe cli on cli.id_classificacao_item_nfe = mi.id_classificacao_item_nfe
 where n.id_nota_fiscal = :id_nota_fiscal and n.tipo_documento = 1
   and c.efd_registroc510 = 1 and c.livro_fiscal = 1
