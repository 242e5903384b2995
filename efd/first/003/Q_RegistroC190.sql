-- The analytic lines of one document with items: per CST, CFOP and ICMS rate.
with d as (
  select n.*, coalesce(ce.efd_registroc190, cs.efd_registroc190) sw,
         case when n.tipo_documento = 0 then ce.efd_registro0460 = 1
              else cs.efd_registro0460 = 1
                   and (cs.efd_registroc320 = 1 or (cs.efd_registroc350 = 1 and cs.efd_registroc390 = 1))
                   and exists (select 1 from tresk_nfe.item_nota x where x.id_nota_fiscal = n.id_nota_fiscal
                                  and cast(x.codigo_natureza_operacao as text) like '5%' and x.total_item > 0)
         end cita_obs,
         coalesce(ce.livro_fiscal, cs.livro_fiscal) livro,
         case when n.situacao = 'C' then '02' when n.situacao = 'G' and n.emitente = 0 then '04'
              when n.finalidade_emissao = 2 then '06' else '00' end cod_sit
    from tresk_nfe.nota_fiscal n
    left join tresk_mat.categoria_nota_entrada ce on n.tipo_documento = 0 and ce.sequencial_categoria_entrada = n.categoria
    left join tresk_ven.categoria_pedido cs on n.tipo_documento = 1 and cs.sequencial_categoria_pedido = n.categoria
   where n.id_nota_fiscal = :id_nota_fiscal
)
select /*PRG# 8424*/ 'C190' reg,
       lpad(cast(i.cst_icms as text), 3, '0') cst_icms,
       to_char(trunc(i.codigo_natureza_operacao), 'FM0000') cfop,
       replace(to_char(trunc(coalesce(i.aliquota_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(case when cast(:cod_ver as text) = '002' then trunc(sum(i.total_item), 2)
                            else sum(round(i.total_item, 2)) end, 'FM9999999999999990.00'), '.', ',') vl_opr,
       replace(to_char(trunc(sum(coalesce(i.base_calculo_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(sum(coalesce(i.valor_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(trunc(sum(coalesce(i.base_calculo_icms_st, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms_st,
       replace(to_char(trunc(sum(coalesce(i.valor_icms_st, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_icms_st,
       replace(to_char(sum(case when coalesce(i.aliquota_reducao_icms, 0) > 0
                                then round(round(coalesce(i.total_item, 0), 2) * i.aliquota_reducao_icms / 100, 2)
                                else 0 end), 'FM9999999999999990.00'), '.', ',') vl_red_bc,
       replace(to_char(trunc(sum(coalesce(i.valor_ipi, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_ipi,
       case when nullif(trim(d.inf_complementares), '') is not null and d.cita_obs
            then to_char(mod(d.id_nota_fiscal, 1000000), 'FM000000') end cod_obs
  from d
  join tresk_nfe.item_nota i on i.id_nota_fiscal = d.id_nota_fiscal
 where d.sw = 1 and d.livro = 1 and d.cod_sit not in ('02', '03', '04', '05')
 group by i.cst_icms, i.codigo_natureza_operacao, coalesce(i.aliquota_icms, 0), d.inf_complementares, d.id_nota_fiscal,
          d.cita_obs
