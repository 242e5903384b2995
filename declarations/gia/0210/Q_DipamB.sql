-- CR 30 of the 02.10 variant: six groups of the company group's notes (producers, freight by
-- CTRC, CTR notes without freight link, CT-e, transport notes, electric energy), one line per
-- code, municipality and city of São Paulo.
--#include GrupoDaEmpresa
, entradas_produtor as (
  select distinct v.id_nota_fiscal, '11' cod_dip,
         case when pr.id_propriedade_rural is not null then cpr.codigo_gia else v.codigo_gia_dest end municipio,
         case when pr.id_propriedade_rural is not null then cpr.descricao else cd.descricao end nome_municipio,
         case when pr.id_propriedade_rural is not null then cpr.uf else v.uf end uf,
         v.valor_total
    from tresk_fis.v_nota_entrada_icms v
    left join tresk_ven.entidade ent on ent.id_entidade = v.id_entidade
    left join tresk_fin.cep cp on cp.cep = ent.cep
    left join tresk_fin.cidade cd on cd.id_cidade = cp.codigo_cidade
    left join tresk_pec.propriedade_rural pr on pr.id_propriedade_rural = v.id_propriedade_rural
    left join tresk_fin.cep cpp on cpp.cep = pr.cep
    left join tresk_fin.cidade cpr on cpr.id_cidade = cpp.codigo_cidade
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between :data_inicial and :data_final
     and v.situacao_nfe not in ('C', 'G')
     and v.origem = 'FE'
     and coalesce((select max(pc.tipo_pessoa) from tresk_pec.pecuarista pc where pc.id_entidade = v.id_entidade),
                  'J') not in ('A', 'C')
--#include DipamSaidasDeTransporte
), fretes as (
  select distinct v.id_nota_fiscal, '23' cod_dip, c.codigo_gia municipio, c.descricao nome_municipio, c.uf,
         v.valor_total
--#include DipamFretesPorCtrc
), ctr_sem_frete as (
  select distinct v.id_nota_fiscal, '23' cod_dip, c.codigo_gia municipio, c.descricao nome_municipio, c.uf,
         v.valor_total
--#include DipamCtrSemFrete
              and v2.codigo_empresa in (select codigo_empresa from grupo)
              and f2.data_emissao between :data_inicial and :data_final
              and c2.codigo_gia is not null
              and ((trunc(v2.cfop) between 5351 and 5399) or (trunc(v2.cfop) between 6351 and 6399))
              and v2.situacao_nfe in ('G', 'I', 'F', 'D', 'A'))
), ctes as (
  select distinct v.id_nota_fiscal, '23' cod_dip, v.codigo_gia_dest municipio, cd.descricao nome_municipio, v.uf,
         v.valor_total
    from saidas_transporte v
    join tresk_fis.cte ct on ct.sequencial_nota_saida = v.sequencial_nota
    left join tresk_ven.entidade ent on ent.id_entidade = v.id_entidade
    left join tresk_fin.cep cp on cp.cep = ent.cep
    left join tresk_fin.cidade cd on cd.id_cidade = cp.codigo_cidade
), transporte as (
  select distinct v.id_nota_fiscal, '23' cod_dip,
         case when v.uf = 'SP' then v.codigo_gia_dest else ce.codigo_gia end municipio,
         case when v.uf = 'SP' then cd.descricao else ce.descricao end nome_municipio,
         case when v.uf = 'SP' then v.uf else v.uf_empresa end uf,
         v.valor_total
    from saidas_transporte v
    left join tresk_ven.entidade ent on ent.id_entidade = v.id_entidade
    left join tresk_fin.cep cp on cp.cep = ent.cep
    left join tresk_fin.cidade cd on cd.id_cidade = cp.codigo_cidade
    left join tresk_fin.cep cpe on cpe.cep = v.cep_empresa
    left join tresk_fin.cidade ce on ce.id_cidade = cpe.codigo_cidade
   where (v.uf = 'SP' or v.uf_empresa = 'SP')
     -- a note of the freight or CT-e groups is not counted a second time here
     and v.id_nota_fiscal not in (select id_nota_fiscal from fretes
                                  union all select id_nota_fiscal from ctr_sem_frete
                                  union all select id_nota_fiscal from ctes)
), energia as (
  select distinct v.id_nota_fiscal, '25' cod_dip, v.codigo_gia_dest municipio, cd.descricao nome_municipio, v.uf,
         v.valor_total
    from tresk_fis.v_nota_saida_icms v
    left join tresk_ven.entidade ent on ent.id_entidade = v.id_entidade
    left join tresk_fin.cep cp on cp.cep = ent.cep
    left join tresk_fin.cidade cd on cd.id_cidade = cp.codigo_cidade
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between :data_inicial and :data_final
     and v.situacao_nfe in ('D', 'A')
     and (left(v.cfop::text, 3) in ('542', '543', '544', '545', '546', '641', '642', '643', '644', '645', '646')
          or trunc(v.cfop) in (5153, 6153, 5251, 5299, 6251, 6299, 7251, 7299))
), notas as (
  select * from entradas_produtor where municipio is not null
--#include DipamNotasDeTransporte
  union all
  select * from transporte
  union all
  select * from energia
)
--#include DipamLinhas
 group by n.cod_dip, n.municipio, n.nome_municipio, n.uf
 order by n.cod_dip, n.municipio
