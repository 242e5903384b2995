-- The participants of the listed companies' documents of the period, one row per participant.
-- Street and district are cut to the field's 60 characters.
with docs as (
  select n.id_entidade_dest, n.tipo_dest, n.cnpj_cpf_dest, n.inscricao_estadual_dest, n.uf_dest
    from tresk_nfe.nota_fiscal n
    join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
   where n.tipo_documento = 0 and c.livro_fiscal = 1 and c.efd_registro0150 = 1
     and coalesce(n.situacao, ' ') not in ('C', 'G')
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_saida_entrada is not null
     and case when n.data_saida_entrada >= n.data_emissao then n.data_saida_entrada else n.data_emissao end
         between cast(:data_inicial as date) and cast(:data_final as date)
  union all
  select n.id_entidade_dest, n.tipo_dest, n.cnpj_cpf_dest, n.inscricao_estadual_dest, n.uf_dest
    from tresk_nfe.nota_fiscal n
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
   where n.tipo_documento = 1 and c.livro_fiscal = 1 and c.efd_registro0150 = 1
     and coalesce(n.situacao, ' ') not in ('C', 'G')
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
  union all
  -- the suppliers and customers of the transport notes of the books
  select e.id_entidade, e.tipo_entidade, e.cpf_cnpj, e.rg_inscricao, e.uf
    from tresk_mat.nota_entrada n
    join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.sequencial_categoria_entrada
    join tresk_ven.entidade e on e.id_entidade = n.id_entidade
   where c.livro_fiscal = 1 and c.efd_registro0150 = 1 and c.efd_registrod100 = 1
     and coalesce(n.situacao, ' ') not in ('C', 'G')
     and exists (select 1 from tresk_mat.fornecedor f where f.id_entidade = n.id_entidade)
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_livro between cast(:data_inicial as date) and cast(:data_final as date)
  union all
  select e.id_entidade, e.tipo_entidade, e.cpf_cnpj, e.rg_inscricao, e.uf
    from tresk_mat.nota_saida s
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = s.sequencial_categoria_pedido
    join tresk_ven.entidade e on e.id_entidade = s.id_entidade
   where c.livro_fiscal = 1 and c.efd_registro0150 = 1 and c.efd_registrod100 = 1
     and coalesce(s.situacao, ' ') not in ('C', 'G')
     and exists (select 1 from tresk_fin.cliente f where f.id_entidade = s.id_entidade)
     and s.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and s.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
),
um as (
  select d.*, row_number() over (partition by d.id_entidade_dest order by d.cnpj_cpf_dest) r
    from docs d where d.id_entidade_dest is not null
)
select /*PRG# 8424*/ '0150' reg,
       cast(u.id_entidade_dest as text) cod_part,
       substr(trim(e.nome), 1, 100) nome,
       to_char(coalesce(pa.codigo_bacen, 1058), 'FM00000') cod_pais,
       case when u.tipo_dest = 'J' then translate(u.cnpj_cpf_dest, '.-/', '') end cnpj,
       case when u.tipo_dest = 'F' then translate(u.cnpj_cpf_dest, '.-/', '') end cpf,
       case when upper(trim(u.inscricao_estadual_dest)) = 'ISENTO' then null
            when u.tipo_dest = 'J' then translate(u.inscricao_estadual_dest, '.-/', '') end ie,
       case when u.tipo_dest <> 'E' then to_char(ci.codigo_municipio_ibge, 'FM0000000') end cod_mun,
       to_char(cast(nullif(tresk.so_numero(e.suframa), '') as numeric), 'FM000000000') suframa,
       substr(trim(e.endereco), 1, 60) "end",
       substr(e.numero, 1, 10) num,
       substr(trim(e.bairro), 1, 60) bairro
  from um u
  join tresk_ven.entidade e on e.id_entidade = u.id_entidade_dest
  left join tresk_fis.pais pa on pa.id_pais = e.id_pais
  left join tresk_fin.cep p on p.cep = e.cep
  left join tresk_fin.cidade ci on ci.id_cidade = p.codigo_cidade
 where u.r = 1
 order by u.id_entidade_dest
