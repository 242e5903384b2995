-- CR 30, DIPAM-B: purchases from producers (11) and transport services (23) by municipality
-- of São Paulo, from four groups of notes, each note once per group. A line whose city has a
-- name but no GIA code stops the run (NOME_MUNICIPIO after #FIM#).
--#include GrupoDaEmpresa
, entradas_produtor as (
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
--#include DipamSaidasDeTransporte
), fretes as (
  select distinct v.id_nota_fiscal, '23' cod_dip, c.codigo_gia municipio, c.descricao nome_municipio, c.uf,
         case when f.numero_ctrc is not null then 0 else cast(v.documento as numeric) end documento, v.valor_total
--#include DipamFretesPorCtrc
), ctr_sem_frete as (
  select distinct v.id_nota_fiscal, '23' cod_dip, c.codigo_gia municipio, c.descricao nome_municipio, c.uf,
         0::numeric documento, v.valor_total
--#include DipamCtrSemFrete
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
--#include DipamNotasDeTransporte
)
--#include DipamLinhas
 group by n.cod_dip, n.municipio, n.nome_municipio, n.uf, n.documento
 order by n.cod_dip, n.municipio, n.documento
