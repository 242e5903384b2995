-- Adjustments from the document: the rate differential of its entry items (the category's
-- adjustment code), and the FUNDERSUL of its exit items from March 2019; identical lines once.
select 'C197' reg,
--#include CodigoAjusteC197
       ' ' descr_compl_aj,
       coalesce(e.codigo_produto, 'M' || cast(e.codigo_material as text)) cod_item,
       replace(to_char(trunc(coalesce(e.base_calculo_icms_diferencial, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(coalesce(e.aliquota_icms_diferencial, 0), 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
--#include ValoresDiferencialC197
  from tresk_fis.v_nota_entrada_icms e
  join tresk_fis.empresa emp on emp.codigo_empresa = e.codigo_empresa
--#include CategoriaEntradaC197
 where e.id_nota_fiscal = :ID_NOTA_FISCAL
   and emp.gerar_registro_c197 = 1
   and e.cod_sit not in ('02', '03', '04', '05')
   and e.diferencial_aliquota_icms > 0
--#include FiltroDiferencialC197
union
select 'C197', 'MS70000002', ' ', coalesce(s.codigo_produto, 'M' || cast(s.codigo_material as text)),
       '0,00', '0,00',
       replace(to_char(trunc(coalesce(s.valor_fundersul, 0), 2), 'FM9999999999999990.00'), '.', ','),
       '0,00'
  from tresk_fis.v_nota_saida_icms s
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = s.categoria
 where s.id_nota_fiscal = :ID_NOTA_FISCAL
   and s.valor_fundersul > 0
   and s.data_emissao >= date '2019-03-01'
--#include CreditoPresumidoC197
