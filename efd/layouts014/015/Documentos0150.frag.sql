-- Layouts 014 and 015: every document row; the first of each participant is kept below.
-- The document rows: 1 entries, 2 exits, 3 entries of the CIAP assets.
documentos_todos as (
  select 1 selecao, v.id_nota_fiscal, v.id_item_nota, v.cod_part, v.id_entidade, v.tipo_entidade, v.uf, v.origem,
         v.nome, v.codigo_municipio, v.codigo_cliente, v.rg_inscricao, n.cnpj_cpf_dest, n.inscricao_estadual_dest,
         n.id_propriedade_rural
    from pg_temp.efd_nota_entrada v
    join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = v.id_nota_fiscal
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and greatest(v.data_saida_entrada, v.data_emissao) between :data_inicial and :data_final
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.registro_efd in ('C100', 'C500', 'D100', 'D500')
  union all
  select 2, v.id_nota_fiscal, v.id_item_nota, v.cod_part, v.id_entidade, v.tipo_entidade, v.uf, v.origem,
         v.nome, v.codigo_municipio, v.codigo_cliente, v.rg_inscricao, n.cnpj_cpf_dest, n.inscricao_estadual_dest,
         n.id_propriedade_rural
    from pg_temp.efd_nota_saida v
    join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = v.id_nota_fiscal
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between :data_inicial and :data_final
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.registro_efd in ('C100', 'C500', 'D100', 'D500')
     and v.modelo <> '65'
