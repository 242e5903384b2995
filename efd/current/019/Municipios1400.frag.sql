with grupo as (
  select g.codigo_empresa, e.uf
--#include JuncaoDoGrupo
   where e.codigo_empresa = :codigo_empresa
),
entradas as (
  select coalesce(cast(d.codigo_ipm as text), v.codigo_produto) cod_item,
         v.codigo_municipio mun,
         v.total_item valor,
         v.unidade_medida
    from pg_temp.efd_nota_entrada v
    join grupo g on g.codigo_empresa = v.codigo_empresa
--#include JuncaoDipamEntrada1400
                    from tresk_fis.parametro_dipam pd
                    join tresk_fis.parametro_livros pl on pl.id_parametro_livro = pd.id_parametro_livro
                   where pl.codigo_empresa = v.codigo_empresa
                     and pd.sequencial_categoria_entrada = v.sequencial_categoria_entrada
                   order by pd.id_parametro_dipam
                   limit 1) d on true
    left join tresk_pec.propriedade_rural pr on pr.id_propriedade_rural = v.id_propriedade_rural
    left join tresk_fin.cep pc on pc.cep = pr.cep
    left join tresk_fin.cidade prc on prc.id_cidade = pc.codigo_cidade
   where cast(:gera_bloco_1400 as integer) = 1
--#include OrigensDasEntradas1400
     and coalesce(v.situacao_nfe, 'A') not in ('C', 'G')
     and v.data_saida_entrada between :data_inicial and :data_final
     and coalesce(prc.codigo_gia, v.codigo_gia_dest) is not null
     and not exists (select 1 from tresk_pec.pecuarista f
                      where f.id_entidade = v.id_entidade and f.tipo_pessoa in ('A', 'C'))
     and exists (select 1 from tresk_fin.cidade ci
                  where ci.codigo_municipio_ibge = v.codigo_municipio and ci.uf = g.uf)
),
saidas as (
  select v.*, g.uf uf_grupo,
         row_number() over (partition by v.id_nota_fiscal order by v.id_item_nota) item
    from pg_temp.efd_nota_saida v
    join grupo g on g.codigo_empresa = v.codigo_empresa
   where cast(:gera_bloco_1400 as integer) = 1
     and v.registro_efd = 'D100'
     and coalesce(v.situacao_nfe, 'A') not in ('C', 'G')
     and v.data_emissao between :data_inicial and :data_final
),
dipam_saida as (
  select s.*, d.codigo_ipm
    from saidas s
--#include JuncaoDipamSaida1400
                    from tresk_fis.parametro_dipam pd
                    join tresk_fis.parametro_livros pl on pl.id_parametro_livro = pd.id_parametro_livro
                   where pl.codigo_empresa = s.codigo_empresa
                     and pd.sequencial_categoria_pedido = s.sequencial_categoria_pedido
                   order by pd.id_parametro_dipam
                   limit 1) d on true
   where s.item = 1
),
transportes as (
  select coalesce(cast(s.codigo_ipm as text), s.codigo_produto) cod_item,
         t.codigo_municipio_ibge mun,
         coalesce(s.valor_total, 0) valor,
         s.unidade_medida
    from dipam_saida s
    join lateral (select ci.codigo_municipio_ibge
                    from tresk_fis.cte c
                    join tresk_fin.cidade ci on ci.id_cidade = c.id_cidade_inicio_prestacao
                   where c.sequencial_nota_saida = s.sequencial_nota_saida
                     and coalesce(c.situacao, 'A') not in ('C', 'G')
                     and ci.uf = s.uf_grupo
                   order by c.id_cte
                   limit 1) t on true
),
fretes as (
  select coalesce(cast(s.codigo_ipm as text), s.codigo_produto) cod_item,
         f.codigo_municipio_ibge mun,
         coalesce(s.valor_total, 0) valor,
         s.unidade_medida
    from dipam_saida s
    join lateral (select ci.codigo_municipio_ibge
                    from tresk_pec.frete_ctrc fc
                    join tresk_fin.cidade ci on ci.id_cidade = fc.id_cidade_coleta
                   where fc.sequencial_nota_saida_frete = s.sequencial_nota_saida
                     and ci.uf = s.uf_grupo
                   order by fc.id_frete_ctrc
                   limit 1) f on true
   where s.geraregistroitem = 1
),
linhas as (
--#include UnidadeDasLinhas1400
    from (select * from entradas
          union all select * from transportes
          union all select * from fretes) x
)
select '1400' reg,
       l.cod_item,
       lpad(cast(l.mun as text), 7, '0') mun,
       replace(to_char(trunc(sum(l.valor), 2), 'fm9999999999999990.00'), '.', ',') valor,
       l.unidade_medida
  from linhas l
 group by l.cod_item, l.mun, l.unidade_medida
 order by l.cod_item collate "C", l.mun, l.unidade_medida collate "C"
