-- The participants of the listed companies' invoices and freight notes of the period and the
-- suppliers of their CIAP goods, one row per participant (whichever branch the database returns
-- first), for the registration pass of record 0150.
with docs as (
  select n.id_entidade_dest, n.tipo_dest, n.cnpj_cpf_dest, n.inscricao_estadual_dest, n.uf_dest, n.origem,
         false cadastro
    from tresk_nfe.nota_fiscal n
    join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
   where n.tipo_documento = 0 and c.livro_fiscal = 1 and c.efd_registro0150 = 1
     and coalesce(n.situacao, ' ') not in ('C', 'G')
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and greatest(n.data_saida_entrada, n.data_emissao) between cast(:data_inicial as date) and cast(:data_final as date)
  union
  select n.id_entidade_dest, n.tipo_dest, n.cnpj_cpf_dest, n.inscricao_estadual_dest, n.uf_dest, n.origem, false
    from tresk_nfe.nota_fiscal n
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
   where n.tipo_documento = 1 and c.livro_fiscal = 1 and c.efd_registro0150 = 1
     and coalesce(c.efd_registroc400, 0) = 0
     and coalesce(n.situacao, ' ') not in ('C', 'G')
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
  union
  -- freight notes: the supplier of an entry, the customer of an exit, as registered
  select e.id_entidade, e.tipo_entidade, e.cpf_cnpj, e.rg_inscricao, e.uf, n.origem, true
    from tresk_mat.nota_entrada n
    join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.sequencial_categoria_entrada
    join (select distinct id_entidade from tresk_mat.fornecedor) f on f.id_entidade = n.id_entidade
    join tresk_ven.entidade e on e.id_entidade = f.id_entidade
   where c.livro_fiscal = 1 and c.efd_registro0150 = 1 and c.efd_registrod100 = 1
     and coalesce(n.situacao, ' ') not in ('C', 'G')
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_livro between cast(:data_inicial as date) and cast(:data_final as date)
  union
  select e.id_entidade, e.tipo_entidade, e.cpf_cnpj, e.rg_inscricao, e.uf, n.origem, true
    from tresk_mat.nota_saida n
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.sequencial_categoria_pedido
    join (select distinct id_entidade from tresk_fin.cliente) cl on cl.id_entidade = n.id_entidade
    join tresk_ven.entidade e on e.id_entidade = cl.id_entidade
   where c.livro_fiscal = 1 and c.efd_registro0150 = 1 and c.efd_registrod100 = 1
     and coalesce(n.situacao, ' ') not in ('C', 'G')
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
  union all
  -- the suppliers of the CIAP goods with an instalment in the month before the period or in the
  -- period itself (whose G125 lines name the entry's supplier in G130)
  select e.id_entidade, e.tipo_entidade, e.cpf_cnpj, e.rg_inscricao, e.uf, ne.origem, true
    from tresk_fis.bem b
    join tresk_mat.item_entrada ie on ie.sequencial_item_entrada = b.sequencial_item_entrada
    join tresk_mat.nota_entrada ne on ne.sequencial_nota_entrada = ie.sequencial_nota_entrada
    join (select distinct id_entidade from tresk_mat.fornecedor) f on f.id_entidade = ne.id_entidade
    join tresk_ven.entidade e on e.id_entidade = f.id_entidade
   where b.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and (b.data_baixa is null or b.data_baixa not between cast(:data_inicial as date) and cast(:data_final as date))
     and exists (select 1 from tresk_fis.conta_corrente_ciap cc
                  where cc.id_bem = b.id_bem
                    and cc.data_referencia between cast(cast(:data_inicial as date) - interval '1 month' as date)
                                               and cast(:data_final as date))
),
linhas as (
  select cast(d.id_entidade_dest as text) cod_part,
         substr(trim(e.nome), 1, 100) nome,
         case when d.cadastro then '01058' else to_char(coalesce(pa.codigo_bacen, 1058), 'FM00000') end cod_pais,
         -- by the person type on the document, else on the entity, else by the text
         case when tresk.tipo_participante(d.cnpj_cpf_dest, coalesce(d.tipo_dest, e.tipo_entidade)) = 'J'
              then tresk.cnpj_do_campo(d.cnpj_cpf_dest, coalesce(d.tipo_dest, e.tipo_entidade)) end cnpj,
         case when tresk.tipo_participante(d.cnpj_cpf_dest, coalesce(d.tipo_dest, e.tipo_entidade)) = 'F'
              then tresk.cnpj_do_campo(d.cnpj_cpf_dest, coalesce(d.tipo_dest, e.tipo_entidade)) end cpf,
         case when upper(trim(d.inscricao_estadual_dest)) = 'ISENTO' then null
              when d.tipo_dest = 'J' and (d.cadastro or to_char(coalesce(pa.codigo_bacen, 1058), 'FM00000') = '01058')
                then translate(d.inscricao_estadual_dest, '.-/', '') end ie,
         case when d.tipo_dest <> 'E' then to_char(ci.codigo_municipio_ibge, 'FM0000000') end cod_mun,
         case when not d.cadastro
              then to_char(cast(nullif(tresk.so_numero(trim(e.suframa)), '') as numeric), 'FM000000000') end suframa,
         trim(e.endereco) "END",
         substr(e.numero, 1, 10) num,
         d.tipo_dest tipo, d.uf_dest uf, d.origem,
         trim(e.bairro) bairro,
         (select cast(min(cl.codigo_cliente) as text) from tresk_fin.cliente cl
           where cl.id_entidade = d.id_entidade_dest) codigo_cliente
    from docs d
    join tresk_ven.entidade e on e.id_entidade = d.id_entidade_dest
    left join tresk_fis.pais pa on pa.id_pais = e.id_pais
    left join tresk_fin.cep p on p.cep = e.cep
    left join tresk_fin.cidade ci on ci.id_cidade = p.codigo_cidade
)
select /*PRG# 8819*/ x.*
  from (select l.*, row_number() over (partition by l.cod_part order by l.cod_part) cont from linhas l) x
 where x.cont = 1
 order by x.cod_part
