-- Entry notes with a rate differential whose category has no adjustment code: their C197
-- lines would carry none (one row per item and observation).
select e.sequencial_nota sequencial_nota_entrada
  from tresk_fis.v_nota_entrada_icms e
  join tresk_fis.empresa emp on emp.codigo_empresa = e.codigo_empresa
  join tresk_fis.observacao_livro o on o.id_nota_fiscal = e.id_nota_fiscal
--#include EmpresaValidaC197
   and e.data_saida_entrada between :data_inicial and :data_final
   and e.registro_efd = 'C100'
   and e.cod_sit not in ('02', '03', '04', '05')
   and e.diferencial_aliquota_icms > 0
   and emp.gerar_registro_c197 = 1
   and nullif(o.descricao, '') is not null
--#include CodigoAjusteValidaC197
