-- CR 30, DIPAM-B: purchases from producers (11) and transport services (23) by municipality
-- of São Paulo, from four groups of notes, each note once per group. A line whose city has a
-- name but no GIA code stops the run (NOME_MUNICIPIO after #FIM#).
with grupo as (
  -- the company group: the codes of one establishment (same CNPJ and registration) declare together
  select e.codigo_empresa
    from tresk_fis.empresa e
    join tresk_fis.empresa p on p.codigo_empresa = :codigo_empresa
   where e.codigo_empresa = p.codigo_empresa
      or (btrim(e.cgc) = btrim(p.cgc) and btrim(e.inscricao_estadual) = btrim(p.inscricao_estadual))
), entradas_produtor as (
  select distinct v.id_nota_fiscal, '11' cod_dip, v.codigo_gia_dest municipio, cd.descricao nome_municipio, v.uf,
         0::numeric documento, v.valor_total
    from tresk_fis.v_nota_entrada_icms v
    left join tresk_ven.entidade ent on ent.id_entidade = v.id_entidade
    left join tresk_fin.cep cp on cp.cep = ent.cep
    left join tresk_fin.cidade cd on cd.id_cidade = cp.codigo_cidade
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between :data_inicial and :data_final
     and v.situacao_nfe not in ('C', 'G')
     and v.origem = 'FE'
     and v.codigo_gia is not null
), saidas_transporte as (
  select v.*
    from tresk_fis.v_nota_saida_icms v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between :data_inicial and :data_final
     and v.situacao_nfe in ('D', 'A')
     and ((trunc(v.cfop) between 5351 and 5399) or (trunc(v.cfop) between 6351 and 6399))
), fretes as (
  select distinct v.id_nota_fiscal, '23' cod_dip, c.codigo_gia municipio, c.descricao nome_municipio, c.uf,
         case when f.numero_ctrc is not null then 0 else cast(v.documento as numeric) end documento, v.valor_total
    from tresk_pec.frete_ctrc f
    join tresk_fis.v_nota_saida_icms v on v.sequencial_nota = f.sequencial_nota_saida_frete
    join tresk_fin.cidade c on c.id_cidade = f.id_cidade_coleta
   where f.data_emissao between :data_inicial and :data_final
     and v.codigo_empresa in (select codigo_empresa from grupo)
     and v.situacao_nfe in ('D', 'A')
     and ((trunc(v.cfop) between 5351 and 5399) or (trunc(v.cfop) between 6351 and 6399))
     and c.codigo_gia is not null
), ctr_sem_frete as (
  select distinct v.id_nota_fiscal, '23' cod_dip, c.codigo_gia municipio, c.descricao nome_municipio, c.uf,
         0::numeric documento, v.valor_total
    from saidas_transporte v
    join tresk_pec.frete_ctrc f on f.sequencial_nota_saida_frete is null
                               and f.numero_ctrc = cast(v.documento as numeric)
                               and coalesce(f.valor_total, 1) > 0
    left join tresk_fin.cidade c on c.id_cidade = f.id_cidade_coleta
   where v.especie = 'CTR'
     and not exists (
           select 1
             from tresk_pec.frete_ctrc f2
             join tresk_fis.v_nota_saida_icms v2 on v2.sequencial_nota = f2.sequencial_nota_saida_frete
             join tresk_fin.cidade c2 on c2.id_cidade = f2.id_cidade_coleta
            where v2.id_nota_fiscal = v.id_nota_fiscal
              and f2.data_emissao between :data_inicial and :data_final
              and c2.codigo_gia is not null
              and ((trunc(v2.cfop) between 5351 and 5399) or (trunc(v2.cfop) between 6351 and 6399))
              and v2.situacao_nfe in ('G', 'I', 'F', 'D', 'A'))
), ctes as (
  select distinct v.id_nota_fiscal, '23' cod_dip, v.codigo_gia_dest municipio, cd.descricao nome_municipio, v.uf,
         cast(v.documento as numeric) documento, v.valor_total
    from saidas_transporte v
    join tresk_fis.cte ct on ct.sequencial_nota_saida = v.sequencial_nota
    left join tresk_ven.entidade ent on ent.id_entidade = v.id_entidade
    left join tresk_fin.cep cp on cp.cep = ent.cep
    left join tresk_fin.cidade cd on cd.id_cidade = cp.codigo_cidade
), notas as (
  select * from entradas_produtor
  union all
  select * from fretes
  union all
  select * from ctr_sem_frete
  union all
  select * from ctes
)
select '30' cr,
       n.cod_dip,
       tresk_fis.gia_numero(n.municipio, 5) municipio,
       tresk_fis.gia_valor(sum(n.valor_total)) valor,
       '#FIM#' fim,
       n.nome_municipio,
       n.municipio codigo_gia
  from notas n
 where n.uf = 'SP'
 group by n.cod_dip, n.municipio, n.nome_municipio, n.uf, n.documento
 order by n.cod_dip, n.municipio, n.documento
