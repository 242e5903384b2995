-- The analytic lines of one document: per CST, CFOP and ICMS rate of its items, or, for an entry
-- without items (energy and telecommunication bills), one line from the document and the ICMS
-- rows of its entry invoice.
with d as (
  select n.*, coalesce(ce.efd_registroc190, cs.efd_registroc190) sw,
         case when n.tipo_documento = 0 then ce.efd_registro0460 = 1
              else cs.efd_registro0460 = 1
                   and (cs.efd_registroc320 = 1 or (cs.efd_registroc350 = 1 and cs.efd_registroc390 = 1))
                   and exists (select 1 from tresk_nfe.item_nota x where x.id_nota_fiscal = n.id_nota_fiscal
                                  and cast(x.codigo_natureza_operacao as text) like '5%' and x.total_item > 0)
         end cita_obs,
         coalesce(ce.livro_fiscal, cs.livro_fiscal) livro,
         coalesce(cs.nota_complemento, 0) nota_complemento,
         case when n.situacao = 'C' then '02' when n.situacao = 'G' and n.emitente = 0 then '04'
              when n.finalidade_emissao = 2 then '06' else '00' end cod_sit,
         cast(:cod_ver as text) = '002' l002
    from tresk_nfe.nota_fiscal n
    left join tresk_mat.categoria_nota_entrada ce on n.tipo_documento = 0 and ce.sequencial_categoria_entrada = n.categoria
    left join tresk_ven.categoria_pedido cs on n.tipo_documento = 1 and cs.sequencial_categoria_pedido = n.categoria
   where n.id_nota_fiscal = :id_nota_fiscal
),
itens as (
  select d.id_nota_fiscal, d.tipo_documento, d.origem, d.nota_complemento, d.l002, d.inf_complementares, d.cita_obs,
         i.cst_icms, i.codigo_natureza_operacao, coalesce(i.aliquota_icms, 0) aliquota_icms, i.total_item,
         coalesce(i.base_calculo_icms, 0) base_calculo_icms, i.valor_icms, i.base_calculo_icms_st, i.valor_icms_st,
         i.valor_ipi, coalesce(i.aliquota_reducao_icms, 0) reducao,
         -- the reduction of an exit item: on the base of a complementary invoice of origin A, on the
         -- list price when the item has one, else on the rounded total
         case when coalesce(d.nota_complemento, 0) = 1 and d.origem = 'A'
                   then round(coalesce(i.base_calculo_icms, 0) * coalesce(i.aliquota_reducao_icms, 0) / 100, 2)
              when coalesce(i.valor_unitario_pauta, 0) > 0 and coalesce(d.nota_complemento, 0) = 0
                   then round(coalesce(i.quantidade, 0) * i.valor_unitario_pauta * coalesce(i.aliquota_reducao_icms, 0) / 100, 2)
              else round(round(coalesce(i.total_item, 0), 2) * coalesce(i.aliquota_reducao_icms, 0) / 100, 2) end reducao_saida,
         round((case when coalesce(i.valor_unitario_pauta, 0) > 0 then coalesce(i.quantidade, 0) * i.valor_unitario_pauta
                     else coalesce(i.total_item, 0) end) * coalesce(i.aliquota_reducao_icms, 0) / 100, 2) reducao_pauta
    from d
    join tresk_nfe.item_nota i on i.id_nota_fiscal = d.id_nota_fiscal
   where d.sw = 1 and d.livro = 1 and d.cod_sit not in ('02', '03', '04', '05')
),
linhas as (
  select x.cst_icms, x.codigo_natureza_operacao cfop, x.aliquota_icms aliq,
         case when x.l002 then trunc(sum(x.total_item), 2) else sum(round(x.total_item, 2)) end vl_opr,
         trunc(sum(case when x.tipo_documento = 1 and not x.l002 and x.nota_complemento <> 0 and x.origem = 'A'
                        then x.base_calculo_icms - x.reducao_saida else x.base_calculo_icms end), 2) vl_bc_icms,
         trunc(sum(coalesce(x.valor_icms, 0)), 2) vl_icms,
         trunc(sum(coalesce(x.base_calculo_icms_st, 0)), 2) vl_bc_icms_st,
         trunc(sum(coalesce(x.valor_icms_st, 0)), 2) vl_icms_st,
         sum(case when x.tipo_documento = 1 and x.l002 then x.reducao_pauta
                  when x.tipo_documento = 1 then x.reducao_saida
                  when x.reducao > 0 then round(case when x.l002 then coalesce(x.total_item, 0)
                                                     else round(coalesce(x.total_item, 0), 2) end * x.reducao / 100, 2)
                  else 0 end) vl_red_bc,
         trunc(sum(coalesce(x.valor_ipi, 0)), 2) vl_ipi,
         x.inf_complementares, x.cita_obs, x.id_nota_fiscal
    from itens x
   group by x.cst_icms, x.codigo_natureza_operacao, x.aliquota_icms, x.inf_complementares, x.id_nota_fiscal, x.cita_obs,
            x.l002, x.tipo_documento, x.origem, x.nota_complemento
  union all
  select 0, (select min(t.codigo_natureza_operacao) from tresk_mat.tributacao_entrada t
              where t.sequencial_nota_entrada = e.sequencial_nota_entrada and t.codigo_tipo_imposto = 1),
         coalesce((select max(t.aliquota) from tresk_mat.tributacao_entrada t
                    where t.sequencial_nota_entrada = e.sequencial_nota_entrada and t.codigo_tipo_imposto = 1), 0),
         trunc(d.valor_total, 2), trunc(d.base_calculo_icms, 2), trunc(d.valor_icms, 2),
         trunc(d.base_calculo_icms_st, 2), trunc(d.valor_icms_st, 2), 0, trunc(d.valor_ipi, 2),
         d.inf_complementares, d.cita_obs, d.id_nota_fiscal
    from d
    left join tresk_mat.nota_entrada e on e.id_nota_fiscal = d.id_nota_fiscal
   where d.tipo_documento = 0 and d.sw = 1 and d.livro = 1 and d.cod_sit not in ('02', '03', '04', '05')
     and not exists (select 1 from tresk_nfe.item_nota i where i.id_nota_fiscal = d.id_nota_fiscal)
)
select /*PRG# 8424*/ 'C190' reg,
       lpad(cast(l.cst_icms as text), 3, '0') cst_icms,
       to_char(trunc(l.cfop), 'FM0000') cfop,
       replace(to_char(trunc(l.aliq, 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(l.vl_opr, 'FM9999999999999990.00'), '.', ',') vl_opr,
       replace(to_char(l.vl_bc_icms, 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(l.vl_icms, 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(l.vl_bc_icms_st, 'FM9999999999999990.00'), '.', ',') vl_bc_icms_st,
       replace(to_char(l.vl_icms_st, 'FM9999999999999990.00'), '.', ',') vl_icms_st,
       replace(to_char(round(l.vl_red_bc, 2), 'FM9999999999999990.00'), '.', ',') vl_red_bc,
       replace(to_char(l.vl_ipi, 'FM9999999999999990.00'), '.', ',') vl_ipi,
       case when nullif(trim(l.inf_complementares), '') is not null and l.cita_obs
            then to_char(mod(l.id_nota_fiscal, 1000000), 'FM000000') end cod_obs
  from linhas l
-- One line per CST, CFOP and rate, always in that order.
 order by l.cst_icms, l.cfop, l.aliq
