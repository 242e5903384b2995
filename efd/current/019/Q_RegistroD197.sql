-- Adjustments under an observation of a transport document: the rate difference of an entry
-- and the FUNDERSUL of an exit, which belong to the document and so come once, under its first
-- observation (primeira_observacao 1), and the CAT 66 adjustments of that observation.
with ajustes as (
  select 1 ramo,
--#include CodigoAjusteD197
         ' ' descr_compl_aj,
         coalesce(v.codigo_produto, 'M' || cast(v.codigo_material as text)) cod_item,
         replace(to_char(trunc(coalesce(v.base_calculo_icms_diferencial, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
         replace(to_char(trunc(coalesce(v.aliquota_icms_diferencial, 0), 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
         case when e.cons_dif_aliquota_d197 = 'I' then replace(to_char(trunc(coalesce(v.valor_icms_diferencial, 0), 2), 'FM9999999999999990.00'), '.', ',')
              else '0,00' end vl_icms,
         case when e.cons_dif_aliquota_d197 = 'O' then replace(to_char(trunc(coalesce(v.valor_icms_diferencial, 0), 2), 'FM9999999999999990.00'), '.', ',')
              else '0,00' end vl_outros
    from pg_temp.efd_nota_entrada v
    join tresk_fis.empresa e on e.codigo_empresa = v.codigo_empresa
   where v.id_nota_fiscal = :ID_NOTA_FISCAL
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.diferencial_aliquota_icms > 0
     and e.gerar_registro_d197 = 1
--#include TemCodigoAjusteD197
     and :primeira_observacao = 1
  union
  select 2,
         -- the Mato Grosso do Sul fund's code, as in C197
         'MS70000002',
         ' ',
         coalesce(v.codigo_produto, 'M' || cast(v.codigo_material as text)),
         '0,00',
         '0,00',
         replace(to_char(trunc(v.valor_fundersul, 2), 'FM9999999999999990.00'), '.', ','),
         '0,00'
    from pg_temp.efd_nota_saida v
   where v.id_nota_fiscal = :ID_NOTA_FISCAL
     and v.valor_fundersul > 0
     and v.data_emissao >= date '2019-03-01'
     and v.sequencial_categoria_pedido is not null
     and :primeira_observacao = 1
--#include AjustesCat66D197
)
select 'D197' reg, a.cod_aj, a.descr_compl_aj, a.cod_item, a.vl_bc_icms, a.aliq_icms, a.vl_icms, a.vl_outros
--#include BeneficioD197
  from ajustes a
 order by a.ramo, a.cod_aj collate "C", a.cod_item collate "C"
