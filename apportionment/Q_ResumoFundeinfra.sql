-- The FUNDEINFRA contribution of the period: its lines grouped by due date, else one default
-- row with the computed due date and no value.
select c.data_vencimento, c.valor, c.zero
  from (select 1 as indice,
               coalesce(i.data_vencimento,
                        pkg_apuracao_icms.calcula_vencimento_fundeinfra(a.codigo_empresa, a.data_final))
                 as data_vencimento,
               sum(coalesce(i.valor, 0)) as valor,
               0 as zero
          from tresk_fis.apuracao_icms_item i
          join tresk_fis.apuracao_icms a on a.id_apuracao_icms = i.id_apuracao_icms
         where i.id_apuracao_icms = :id_apuracao_icms
           and i.origem = 'I'
           and exists (select 1
                         from tresk_fis.v_nota_saida_icms v
                         join tresk_ven.categoria_ajustes_efd c
                           on c.sequencial_categoria_pedido = v.sequencial_categoria_pedido
                         join tresk_fis.empresa e on e.codigo_empresa = v.codigo_empresa
                         join tresk_ven.parametros p on p.codigo_empresa = v.codigo_empresa
                        where v.codigo_empresa = :codigo_empresa
                          and v.data_emissao between :data_inicial and :data_final
                          and v.situacao_nfe not in ('C', 'G')
                          and c.finalidade = 'FI'
                          and c.uf = e.uf
                          and c.id_historico_icms = i.id_historico_icms
                          and c.codigo_ajuste_doc_fiscal = i.codigo_ajuste
                          and p.recolhimento_fundeinfra = 'A'
                          and p.gerar_contribuicao_fundeinfra = 1)
         group by coalesce(i.data_vencimento,
                           pkg_apuracao_icms.calcula_vencimento_fundeinfra(a.codigo_empresa, a.data_final))
        union all
        select 2, pkg_apuracao_icms.calcula_vencimento_fundeinfra(cast(:codigo_empresa as numeric),
                                                                            cast(:data_final as date)),
               null, 0) c
 order by c.indice, c.data_vencimento
 limit 1
