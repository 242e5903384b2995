-- Interstate transport to a final consumer: the shares of the destination and the sender state
-- (an entry holds them the other way round).
select 'D101' reg,
       replace(to_char(trunc(v.valor_combate_pobreza, 2), 'FM9999999999999990.00'), '.', ',') vl_fcp_uf_dest,
       replace(to_char(trunc(v.valor_icms_inter_uf_destino, 2), 'FM9999999999999990.00'), '.', ',') vl_icms_uf_dest,
       replace(to_char(trunc(v.valor_icms_inter_uf_rem, 2), 'FM9999999999999990.00'), '.', ',') vl_icms_uf_rem,
       v.id_item_nota
  from pg_temp.efd_nota_saida v
--#include InterestadualD101
union all
select 'D101' reg,
       replace(to_char(trunc(v.valor_combate_pobreza, 2), 'FM9999999999999990.00'), '.', ','),
       replace(to_char(trunc(v.valor_icms_inter_uf_rem, 2), 'FM9999999999999990.00'), '.', ','),
       replace(to_char(trunc(v.valor_icms_inter_uf_destino, 2), 'FM9999999999999990.00'), '.', ','),
       v.id_item_nota
  from pg_temp.efd_nota_entrada v
--#include InterestadualD101
 order by 5
