-- Adjustments from the document: the rate differential of its entry items (the category's
-- adjustment code), and the FUNDERSUL of its exit items from March 2019; identical lines once.
select 'C197' reg,
--#include CodigoAjusteC197
--#include ColunasDiferencialC197
--#include ValoresDiferencialC197
  from tresk_fis.v_nota_entrada_icms e
  join tresk_fis.empresa emp on emp.codigo_empresa = e.codigo_empresa
--#include CategoriaEntradaC197
 where e.id_nota_fiscal = :ID_NOTA_FISCAL
   and emp.gerar_registro_c197 = 1
   and e.cod_sit not in ('02', '03', '04', '05')
   and e.diferencial_aliquota_icms > 0
--#include FiltroDiferencialC197
--#include FundersulC197
--#include CreditoPresumidoC197
