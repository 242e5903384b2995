-- Communication service documents: entries first, then exits (exits not for profile "B").
with docs as (
  select n.*, m.codigo modelo, 0 parte
--#include EntradasD500
  select n.*, m.codigo, 1
--#include SaidasD500
select /*PRG# 8424*/ 'D500' reg, cast(d.tipo_documento as text) ind_oper, cast(d.emitente as text) ind_emit,
       cast(d.id_entidade_dest as text) cod_part,
       case when trim(d.modelo) in ('21', '22') then trim(d.modelo) else '22' end cod_mod,
       case when d.situacao = 'C' then '02' when d.situacao = 'G' and d.emitente = 0 then '04'
            when d.finalidade_emissao = 2 then '06' else '00' end cod_sit,
       substr(d.serie, 1, 3) ser, substr(cast(d.numero_documento as text), 1, 9) num_doc,
       to_char(d.data_emissao, 'DDMMYYYY') dt_doc, to_char(d.data_saida_entrada, 'DDMMYYYY') dt_a_p,
       replace(to_char(trunc(d.valor_total, 2), 'FM9999999999999990.00'), '.', ',') vl_doc,
       replace(to_char(trunc(d.valor_desconto, 2), 'FM9999999999999990.00'), '.', ',') vl_desc,
       replace(to_char(trunc(d.valor_total, 2), 'FM9999999999999990.00'), '.', ',') vl_serv,
       '0' vl_serv_nt, '0' vl_terc, '0' vl_da,
       replace(to_char(trunc(d.base_calculo_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(d.valor_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       case when (cast(:cod_ver as text) = '002' and d.informacoes_adicionais_fisco is not null)
                 or nullif(trim(tresk.tira_acento(d.informacoes_adicionais_fisco)), '') is not null
            then to_char(mod(d.id_nota_fiscal, 1000000), 'FM000000') end cod_inf,
       replace(to_char(trunc(d.valor_pis, 2), 'FM9999999999999990.00'), '.', ',') vl_pis,
       replace(to_char(trunc(d.valor_cofins, 2), 'FM9999999999999990.00'), '.', ',') vl_cofins,
       '1' tp_assinante,
       d.id_nota_fiscal
  from docs d
 order by d.parte
