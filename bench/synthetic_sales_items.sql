-- The sales module's item rows of the synthetic month's exits (all goods), as the demo's sales
-- have them: the review grids write their adjustment codes there (the fiscal item reflects
-- them). Only the runs through the period window's grids add them, so the generators' runs keep
-- their month. Run as the cluster's superuser after synthetic_month.sql.

set role tresk;

insert into tresk_ven.item_saida_produto (sequencial_item_saida, sequencial_nota_saida, id_item_nota,
       sequencial_produto, quantidade, tipo_unidade_medida, valor_unitario, aliquota_icms, valor_icms_nfe,
       base_calculo_icms_st, valor_ipi, codigo_almoxarifado)
select i.id_item_nota, s.sequencial_nota_saida, i.id_item_nota, p.sequencial_produto, i.quantidade, i.unidade_medida,
       i.valor_unitario, i.aliquota_icms, i.valor_icms, i.base_calculo_icms_st, i.valor_ipi, s.codigo_empresa
  from tresk_mat.nota_saida s
  join tresk_nfe.item_nota i on i.id_nota_fiscal = s.id_nota_fiscal
  join tresk_ven.produto p on p.codigo_produto = i.codigo_produto
 where s.id_nota_fiscal > 50000000;

reset role;
analyze tresk_ven.item_saida_produto;
