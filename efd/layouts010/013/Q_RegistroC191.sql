-- The poverty fund of the items of one analytic line, placed by the line's CST. A document of
-- the C101 kind (interstate sale to a final consumer) declares its fund there and gets no line.
select 'C191' reg,
       replace(to_char(trunc(case when x.cst in ('000', '010', '020', '051', '070') then x.fcp else 0 end, 2),
                       'FM9999999999999990.00'), '.', ',') vl_fcp_op,
       replace(to_char(trunc(case when x.cst in ('030', '070', '090', '201', '202', '203', '900') then x.fcp else 0 end, 2),
                       'FM9999999999999990.00'), '.', ',') vl_fcp_st,
       replace(to_char(trunc(case when x.cst in ('060', '500') then x.fcp else 0 end, 2),
                       'FM9999999999999990.00'), '.', ',') vl_fcp_ret,
       x.id_nota_fiscal
  from (select s.id_nota_fiscal, trim(to_char(s.cst_icms, '000')) cst, sum(s.valor_combate_pobreza) fcp
          from tresk_fis.v_nota_saida_icms s
         where s.id_nota_fiscal = :ID_NOTA_FISCAL
           and s.vlr_combate_pobreza_tot > 0
           and s.cod_sit not in ('02', '03', '04', '05')
           and s.cst_icms is not distinct from cast(:CST_ICMS as numeric)
           and s.cfop is not distinct from cast(:CFOP as numeric)
           and s.aliquota_icms is not distinct from cast(:ALIQUOTA_ICMS as numeric)
           and not exists (select 1 from tresk_fis.v_nota_saida_icms c
                            where c.id_nota_fiscal = s.id_nota_fiscal
                              and coalesce(c.situacao_nfe, ' ') not in ('C', 'G')
                              and c.tipo_documento = 1
                              and c.vlr_icms_inter_uf_destino_tot > 0
                              and c.aliq_icms_interna_uf_destino > 0
                              and c.uf <> c.uf_empresa)
         group by s.id_nota_fiscal, s.cst_icms
        union all
        select e.id_nota_fiscal, trim(to_char(e.cst_icms, '000')), sum(e.valor_combate_pobreza)
          from tresk_fis.v_nota_entrada_icms e
         where e.id_nota_fiscal = :ID_NOTA_FISCAL
           and e.valor_combate_pobreza_total > 0
           and e.cod_sit not in ('02', '03', '04', '05')
           and e.cst_icms is not distinct from cast(:CST_ICMS as numeric)
           and e.cfop is not distinct from cast(:CFOP as numeric)
           and e.aliquota_icms is not distinct from cast(:ALIQUOTA_ICMS as numeric)
           and not exists (select 1 from tresk_fis.v_nota_entrada_icms c
                            where c.id_nota_fiscal = e.id_nota_fiscal
                              and coalesce(c.situacao_nfe, ' ') not in ('C', 'G')
                              and c.tipo_documento = 0
                              and c.valor_icms_inter_destino_total > 0
                              and c.aliq_icms_interna_uf_destino > 0
                              and c.uf <> c.uf_empresa)
         group by e.id_nota_fiscal, e.cst_icms) x
 where x.fcp > 0
