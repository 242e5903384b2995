-- The documents that may give a participant its first row (selection 1 entries, 2 exits):
-- those of the group and period, not cancelled, denied or voided, by participant in the
-- order of the selections. The document view is read for them only from the first on,
-- until one passes its filters.
candidatos as (
  select array_agg(c.selecao order by c.selecao, c.id_nota_fiscal) selecoes,
         array_agg(c.id_nota_fiscal order by c.selecao, c.id_nota_fiscal) notas
    from (select 1 selecao, n.id_nota_fiscal, n.id_entidade_dest cod_part
            from tresk_nfe.nota_fiscal n
           where n.tipo_documento = 0
             and n.codigo_empresa in (select codigo_empresa from grupo)
             and greatest(coalesce(n.data_saida_entrada, n.data_emissao), n.data_emissao)
                 between :data_inicial and :data_final
             and (n.situacao is null or n.situacao not in ('C', 'G', 'I'))
          union all
          select 2, n.id_nota_fiscal, n.id_entidade_dest
            from tresk_nfe.nota_fiscal n
           where n.tipo_documento = 1
             and n.codigo_empresa in (select codigo_empresa from grupo)
             and n.data_emissao between :data_inicial and :data_final
             and (n.situacao is null or n.situacao not in ('C', 'G', 'I'))
             and n.id_modelo_documento_efd in (select m.id_modelo_documento_efd
                                                 from tresk_fis.modelo_documento_efd m
                                                where m.codigo <> '65')) c
   where c.cod_part is not null
   group by c.cod_part
),
-- The document rows (selection, document, item): the first of selections 1 and 2 of each
-- participant, and every row of 3 (entries of the CIAP assets).
documentos_todos as (
  select p.*
    from candidatos c
   cross join lateral (
         select u.selecao, x.*
           from unnest(c.selecoes, c.notas) with ordinality u(selecao, id_nota_fiscal, ordem)
          cross join lateral (
                select v.id_nota_fiscal, v.id_item_nota, v.cod_part, v.id_entidade, v.tipo_entidade, v.uf, v.origem,
                       v.nome, v.codigo_municipio, v.codigo_cliente, v.rg_inscricao, n.cnpj_cpf_dest,
                       n.inscricao_estadual_dest, n.id_propriedade_rural
                  from pg_temp.efd_nota_entrada v
                  join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = v.id_nota_fiscal
                 where u.selecao = 1
                   and v.id_nota_fiscal = u.id_nota_fiscal
                   and v.codigo_empresa in (select codigo_empresa from grupo)
                   and greatest(v.data_saida_entrada, v.data_emissao) between :data_inicial and :data_final
                   and v.cod_sit not in ('02', '03', '04', '05')
                   and v.registro_efd in ('C100', 'C500', 'D100', 'D500')
                union all
                select v.id_nota_fiscal, v.id_item_nota, v.cod_part, v.id_entidade, v.tipo_entidade, v.uf, v.origem,
                       v.nome, v.codigo_municipio, v.codigo_cliente, v.rg_inscricao, n.cnpj_cpf_dest,
                       n.inscricao_estadual_dest, n.id_propriedade_rural
                  from pg_temp.efd_nota_saida v
                  join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = v.id_nota_fiscal
                 where u.selecao = 2
                   and v.id_nota_fiscal = u.id_nota_fiscal
                   and v.codigo_empresa in (select codigo_empresa from grupo)
                   and v.data_emissao between :data_inicial and :data_final
                   and v.cod_sit not in ('02', '03', '04', '05')
                   and v.registro_efd in ('C100', 'C500', 'D100', 'D500')
                   and v.modelo <> '65'
                 order by id_item_nota
                 limit 1) x
          order by u.ordem
          limit 1) p
