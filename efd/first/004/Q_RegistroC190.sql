-- The analytic lines of one document: its items per CST, CFOP and ICMS rate, or for an entry
-- without items (energy, telecommunication) one line from its header. Livestock entries whose
-- tax the books leave out carry no ICMS on CST 000 / CFOP 2101.
with d as (
  select n.*,
         coalesce(ce.efd_registroc190, cs.efd_registroc190) sw,
         coalesce(ce.livro_fiscal, cs.livro_fiscal) livro,
         coalesce(cs.nota_complemento, 0) complemento,
         (n.tipo_documento = 0 and n.origem = 'FE' and coalesce(pp.imprime_imposto_livros, 1) = 0) sem_icms_fe,
         case when n.situacao = 'C' then '02' when n.situacao = 'G' and n.emitente = 0 then '04'
              when n.finalidade_emissao = 2 then '06' else '00' end cod_sit
    from tresk_nfe.nota_fiscal n
    left join tresk_mat.categoria_nota_entrada ce on n.tipo_documento = 0 and ce.sequencial_categoria_entrada = n.categoria
    left join tresk_ven.categoria_pedido cs on n.tipo_documento = 1 and cs.sequencial_categoria_pedido = n.categoria
    left join tresk_pec.parametros pp on pp.codigo_empresa = n.codigo_empresa
   where n.id_nota_fiscal = :id_nota_fiscal
),
i as (
  select d.tipo_documento, d.id_nota_fiscal,
         trim(to_char(it.cst_icms, '000')) cst_icms,
         trim(to_char(trunc(it.codigo_natureza_operacao), '0000')) cfop,
         coalesce(it.aliquota_icms, 0) aliquota,
         -- the FE rule: the group of CST 000 and CFOP 2101 without ICMS
         (d.sem_icms_fe and it.cst_icms = 0 and it.codigo_natureza_operacao = 2101) zera,
         round(coalesce(it.total_item, 0) + coalesce(it.valor_frete, 0) + coalesce(it.valor_seguro, 0)
               + coalesce(it.valor_icms_st, 0) + coalesce(it.valor_ipi, 0) + coalesce(it.despesas_acessorias, 0), 2)
           - coalesce(it.valor_desconto, 0) opr,
         coalesce(it.base_calculo_icms, 0) base,
         coalesce(it.valor_icms, 0) icms,
         coalesce(it.base_calculo_icms_st, 0) base_st,
         case when d.tipo_documento = 1 or coalesce(it.base_calculo_icms_st, 0) <> 0 then coalesce(it.valor_icms_st, 0)
              else 0 end icms_st,
         -- reduction: an exit complement of origin "A" reduces its base, an exit at list price its
         -- list value, else the item total
         case when coalesce(it.aliquota_reducao_icms, 0) <= 0 then 0
              when d.tipo_documento = 1 and d.complemento = 1 and d.origem = 'A'
                   then round(coalesce(it.base_calculo_icms, 0) * it.aliquota_reducao_icms / 100, 2)
              when d.tipo_documento = 1 and coalesce(it.valor_unitario_pauta, 0) > 0 and d.complemento = 0
                   then round(coalesce(it.quantidade, 0) * it.valor_unitario_pauta * it.aliquota_reducao_icms / 100, 2)
              else round(round(coalesce(it.total_item, 0), 2) * it.aliquota_reducao_icms / 100, 2) end reducao,
         (d.tipo_documento = 1 and d.complemento <> 0 and d.origem = 'A') base_reduzida,
         coalesce(it.valor_ipi, 0) ipi
    from d
    join tresk_nfe.item_nota it on it.id_nota_fiscal = d.id_nota_fiscal
   where d.sw = 1 and d.livro = 1 and d.cod_sit not in ('02', '03', '04', '05')
)
select /*PRG# 8819*/ 'C190' reg, i.cst_icms, i.cfop,
       case when bool_or(i.zera) then '0,00'
            else replace(to_char(trunc(i.aliquota, 2), 'FM9999999999999990.00'), '.', ',') end aliq_icms,
       replace(to_char(sum(i.opr), 'FM9999999999999990.00'), '.', ',') vl_opr,
       case when bool_or(i.zera) then '0,00'
            else replace(to_char(trunc(sum(case when i.base_reduzida then i.base - i.reducao else i.base end), 2),
                                 'FM9999999999999990.00'), '.', ',') end vl_bc_icms,
       case when bool_or(i.zera) then '0,00'
            else replace(to_char(trunc(sum(i.icms), 2), 'FM9999999999999990.00'), '.', ',') end vl_icms,
       replace(to_char(trunc(sum(i.base_st), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms_st,
       replace(to_char(trunc(sum(i.icms_st), 2), 'FM9999999999999990.00'), '.', ',') vl_icms_st,
       replace(to_char(sum(i.reducao), 'FM9999999999999990.00'), '.', ',') vl_red_bc,
       replace(to_char(trunc(sum(i.ipi), 2), 'FM9999999999999990.00'), '.', ',') vl_ipi,
       i.aliquota ordem_aliquota
  from i
 group by i.cst_icms, i.cfop, i.aliquota
union all
select 'C190', '000',
       (select trim(to_char(trunc(t.codigo_natureza_operacao), '0000')) from tresk_mat.tributacao_entrada t
         where t.sequencial_nota_entrada = ne.sequencial_nota_entrada and t.codigo_tipo_imposto = 1
         order by t.id_tributacao_entrada limit 1),
       replace(to_char(trunc(coalesce((select max(t.aliquota) from tresk_mat.tributacao_entrada t
                                        where t.sequencial_nota_entrada = ne.sequencial_nota_entrada
                                          and t.codigo_tipo_imposto = 1), 0), 2), 'FM9999999999999990.00'), '.', ','),
       replace(to_char(trunc(d.valor_total, 2), 'FM9999999999999990.00'), '.', ','),
       replace(to_char(trunc(d.base_calculo_icms, 2), 'FM9999999999999990.00'), '.', ','),
       replace(to_char(trunc(d.valor_icms, 2), 'FM9999999999999990.00'), '.', ','),
       replace(to_char(trunc(coalesce(d.base_calculo_icms_st, 0), 2), 'FM9999999999999990.00'), '.', ','),
       replace(to_char(trunc(coalesce(d.valor_icms_st, 0), 2), 'FM9999999999999990.00'), '.', ','),
       '0,00',
       replace(to_char(trunc(coalesce(d.valor_ipi, 0), 2), 'FM9999999999999990.00'), '.', ','),
       0
  from d
  left join tresk_mat.nota_entrada ne on ne.id_nota_fiscal = d.id_nota_fiscal
 where d.tipo_documento = 0 and d.sw = 1 and d.livro = 1 and d.cod_sit not in ('02', '03', '04', '05')
   and not exists (select 1 from tresk_nfe.item_nota x where x.id_nota_fiscal = d.id_nota_fiscal)
-- One line per CST, CFOP and rate, always in that order.
 order by cst_icms, cfop, ordem_aliquota
