-- Communication service documents: entries first, then exits (exits not for profile "B").
with docs as (
  select n.*, m.codigo modelo, 0 parte, c.efd_registro0450 sw_0450
--#include EntradasD500
  select n.*, m.codigo, 1, c.efd_registro0450
--#include SaidasD500
select /*PRG# 8819*/ 'D500' reg, x.ind_oper, x.ind_emit,
       case when x.cod_sit not in ('02', '03') then x.cod_part end cod_part,
       x.cod_mod, x.cod_sit, x.ser, x.num_doc, x.dt_doc,
       case when x.cod_sit not in ('02', '03') then x.dt_a_p end dt_a_p,
       case when x.cod_sit not in ('02', '03') then x.vl_doc end vl_doc,
       case when x.cod_sit not in ('02', '03') then x.vl_desc end vl_desc,
       case when x.cod_sit not in ('02', '03') then x.vl_doc end vl_serv,
       case when x.cod_sit not in ('02', '03') then '0' end vl_serv_nt,
       case when x.cod_sit not in ('02', '03') then '0' end vl_terc,
       case when x.cod_sit not in ('02', '03') then '0' end vl_da,
       case when x.cod_sit not in ('02', '03') then x.vl_bc_icms end vl_bc_icms,
       case when x.cod_sit not in ('02', '03') then x.vl_icms end vl_icms,
       case when x.cod_sit not in ('02', '03') then x.cod_inf end cod_inf,
       case when x.cod_sit not in ('02', '03') then x.vl_pis end vl_pis,
       case when x.cod_sit not in ('02', '03') then x.vl_cofins end vl_cofins,
       case when x.situacao <> 'C' then '1' end tp_assinante,
       x.id_nota_fiscal
  from (select d.parte, d.situacao, d.id_nota_fiscal, cast(d.tipo_documento as text) ind_oper, cast(d.emitente as text) ind_emit,
               cast(d.id_entidade_dest as text) cod_part,
               case when trim(d.modelo) in ('21', '22') then trim(d.modelo) else '22' end cod_mod,
               case when d.situacao = 'C' then '02' when d.situacao = 'G' and d.emitente = 0 then '04'
                    when d.finalidade_emissao = 2 then '06' else '00' end cod_sit,
               tresk.retira_espacos(substr(d.serie, 1, 3)) ser, substr(cast(d.numero_documento as text), 1, 9) num_doc,
               to_char(d.data_emissao, 'DDMMYYYY') dt_doc, to_char(d.data_saida_entrada, 'DDMMYYYY') dt_a_p,
               replace(to_char(trunc(d.valor_total, 2), 'FM9999999999999990.00'), '.', ',') vl_doc,
               replace(to_char(trunc(d.valor_desconto, 2), 'FM9999999999999990.00'), '.', ',') vl_desc,
               replace(to_char(trunc(d.base_calculo_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
               replace(to_char(trunc(d.valor_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
--#include InformacaoC500
               replace(to_char(trunc(d.valor_pis, 2), 'FM9999999999999990.00'), '.', ',') vl_pis,
               replace(to_char(trunc(d.valor_cofins, 2), 'FM9999999999999990.00'), '.', ',') vl_cofins
          from docs d) x
 order by x.parte
