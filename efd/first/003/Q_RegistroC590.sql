-- The analytic lines of a utility bill: per CST, CFOP and rate of its items, or, for a bill
-- without items, one line from its book invoice and that invoice's ICMS rows.
select /*PRG# 8424*/ 'C590' reg,
--#include ColunasDosItens590
       case when nullif(trim(n.inf_complementares), '') is not null
            then to_char(mod(n.id_nota_fiscal, 1000000), 'FM000000') end cod_obs
  from tresk_nfe.nota_fiscal n
  left join tresk_mat.categoria_nota_entrada ce on n.tipo_documento = 0 and ce.sequencial_categoria_entrada = n.categoria
  left join tresk_ven.categoria_pedido cs on n.tipo_documento = 1 and cs.sequencial_categoria_pedido = n.categoria
  join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
 where n.id_nota_fiscal = :id_nota_fiscal
   and coalesce(ce.efd_registroc590, cs.efd_registroc590) = 1 and coalesce(ce.livro_fiscal, cs.livro_fiscal) = 1
 group by i.cst_icms, i.codigo_natureza_operacao, trunc(coalesce(i.aliquota_icms, 0), 2), n.inf_complementares,
          n.id_nota_fiscal
union all
select 'C590',
--#include ImpostosEntrada590
       '0', '0', '0',
       case when nullif(trim(n.inf_complementares), '') is not null
            then to_char(mod(n.id_nota_fiscal, 1000000), 'FM000000') end
  from tresk_nfe.nota_fiscal n
  join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
  join tresk_mat.nota_entrada ne on ne.id_nota_fiscal = n.id_nota_fiscal
 where n.id_nota_fiscal = :id_nota_fiscal and n.tipo_documento = 0
   and c.efd_registroc590 = 1 and c.livro_fiscal = 1
   and not exists (select 1 from tresk_nfe.item_nota i where i.id_nota_fiscal = n.id_nota_fiscal)
union all
select 'C590',
--#include ImpostosSaida590
       '0', '0', '0',
       case when nullif(trim(n.inf_complementares), '') is not null
            then to_char(mod(n.id_nota_fiscal, 1000000), 'FM000000') end
  from tresk_nfe.nota_fiscal n
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
  join tresk_mat.nota_saida ns on ns.id_nota_fiscal = n.id_nota_fiscal
 where n.id_nota_fiscal = :id_nota_fiscal and n.tipo_documento = 1
   and c.efd_registroc590 = 1 and c.livro_fiscal = 1
   and not exists (select 1 from tresk_nfe.item_nota i where i.id_nota_fiscal = n.id_nota_fiscal)
