-- Values per Mato Grosso municipality: livestock bought from exempt producers of the state,
-- and freight collected in the state.
select /*PRG# 8819*/ '1400' reg, x.cod_item, trim(to_char(x.mun, '0000000')) mun,
       replace(to_char(sum(trunc(x.valor, 2)), 'FM9999999999999990.00'), '.', ',') valor
  from (select case when i.codigo_produto like 'E%' then i.codigo_produto else 'E' || i.codigo_produto end cod_item,
               cast(n.codigo_municipio_destino as numeric) mun, i.total_item valor
          from tresk_nfe.nota_fiscal n
          join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
          join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
         where n.tipo_documento = 0 and n.origem = 'FE' and n.inscricao_estadual_dest = 'ISENTO' and n.uf_dest = 'MT'
           and c.efd_registro1400 = 1 and c.livro_fiscal = 1
           and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
           and greatest(n.data_saida_entrada, n.data_emissao) between cast(:data_inicial as date) and cast(:data_final as date)
           and case when n.situacao = 'C' then '02' when n.situacao = 'G' and n.emitente = 0 then '04'
                    when n.finalidade_emissao = 2 then '06' else '00' end not in ('02', '03', '04', '05')
        union all
        select 'SERVICO TRANSPORTE', ci.codigo_municipio_ibge, coalesce(s.valor_total, 0)
          from tresk_mat.nota_saida s
          join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = s.sequencial_categoria_pedido
          join tresk_pec.frete_ctrc f on f.sequencial_nota_saida_frete = s.sequencial_nota_saida
          join tresk_fin.cidade ci on ci.id_cidade = f.id_cidade_coleta and ci.uf = 'MT'
         where c.efd_registro1400 = 1 and c.livro_fiscal = 1 and coalesce(s.situacao, ' ') <> 'C'
           and s.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
           and s.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)) x
 group by x.cod_item, x.mun
 order by x.cod_item
