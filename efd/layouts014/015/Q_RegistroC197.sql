-- The document's rate difference of entries (the entry category's adjustment code) and its
-- FUNDERSUL of exits, each distinct row a line, as they come.
select 'C197' reg,
       substr(e.codigo_ajuste_dif_aliquota, 1, 10) cod_aj,
--#include ColunasDiferencialC197
--#include ValoresDiferencialPorEmpresaC197
  from pg_temp.efd_nota_entrada e
  join tresk_fis.empresa emp on emp.codigo_empresa = e.codigo_empresa
 where e.id_nota_fiscal = :ID_NOTA_FISCAL
   and emp.gerar_registro_c197 = 1
   and e.cod_sit not in ('02', '03', '04', '05')
   and e.diferencial_aliquota_icms > 0
   and nullif(trim(e.codigo_ajuste_dif_aliquota), '') is not null
union
select 'C197',
       'MS70000002',
       ' ',
       coalesce(s.codigo_produto, 'M' || cast(s.codigo_material as text)),
       '0,00',
       '0,00',
       replace(to_char(trunc(s.valor_fundersul, 2), 'FM9999999999999990.00'), '.', ','),
       '0,00'
  from pg_temp.efd_nota_saida s
 where s.id_nota_fiscal = :ID_NOTA_FISCAL
   and s.valor_fundersul > 0
   and s.data_emissao >= date '2019-03-01'
   and s.sequencial_categoria_pedido is not null
