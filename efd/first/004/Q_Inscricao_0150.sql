-- The participants of the listed companies' invoices of the period, one row per participant
-- (whichever branch the database returns first), for the registration pass of record 0150.
with docs as (
  select n.id_entidade_dest, n.tipo_dest, n.cnpj_cpf_dest, n.inscricao_estadual_dest, n.uf_dest, n.origem
    from tresk_nfe.nota_fiscal n
    join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
   where n.tipo_documento = 0 and c.livro_fiscal = 1 and c.efd_registro0150 = 1
     and coalesce(n.situacao, ' ') not in ('C', 'G')
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and greatest(n.data_saida_entrada, n.data_emissao) between cast(:data_inicial as date) and cast(:data_final as date)
  union
  select n.id_entidade_dest, n.tipo_dest, n.cnpj_cpf_dest, n.inscricao_estadual_dest, n.uf_dest, n.origem
    from tresk_nfe.nota_fiscal n
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
   where n.tipo_documento = 1 and c.livro_fiscal = 1 and c.efd_registro0150 = 1
     and coalesce(c.efd_registroc400, 0) = 0
     and coalesce(n.situacao, ' ') not in ('C', 'G')
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
),
linhas as (
  select cast(d.id_entidade_dest as text) cod_part,
         substr(trim(e.nome), 1, 100) nome,
         to_char(coalesce(pa.codigo_bacen, 1058), 'FM00000') cod_pais,
         case when d.tipo_dest = 'J' then translate(d.cnpj_cpf_dest, '.-/', '') end cnpj,
         case when d.tipo_dest = 'F' then translate(d.cnpj_cpf_dest, '.-/', '') end cpf,
         case when upper(trim(d.inscricao_estadual_dest)) = 'ISENTO' then null
              when d.tipo_dest = 'J' and to_char(coalesce(pa.codigo_bacen, 1058), 'FM00000') = '01058'
                then translate(d.inscricao_estadual_dest, '.-/', '') end ie,
         case when d.tipo_dest <> 'E' then to_char(ci.codigo_municipio_ibge, 'FM0000000') end cod_mun,
         to_char(cast(nullif(tresk.so_numero(trim(e.suframa)), '') as numeric), 'FM000000000') suframa,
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
