-- CR 30 of the 02.10 variant: six groups of the company group's notes (producers, freight by
-- CTRC, CTR notes without freight link, CT-e, transport notes, electric energy), one line per
-- code, municipality and city of São Paulo.
with grupo as (
  select e.codigo_empresa
    from tresk_fis.empresa e
    join tresk_fis.empresa p on p.codigo_empresa = :codigo_empresa
   where e.codigo_empresa = p.codigo_empresa
      or (btrim(e.cgc) = btrim(p.cgc) and btrim(e.inscricao_estadual) = btrim(p.inscricao_estadual))
), entradas_produtor as (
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
), saidas_transporte as (
  select v.*
    from tresk_fis.v_nota_saida_icms v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between :data_inicial and :data_final
     and v.situacao_nfe in ('D', 'A')
     and ((trunc(v.cfop) between 5351 and 5399) or (trunc(v.cfop) between 6351 and 6399))
), fretes as (
  select distinct v.id_nota_fiscal, '23' cod_dip, c.codigo_gia municipio, c.descricao nome_municipio, c.uf,
         v.valor_total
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
         v.valor_total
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
  union all
  select * from fretes
  union all
  select * from ctr_sem_frete
  union all
  select * from ctes
  union all
  select * from transporte
  union all
  select * from energia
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
 group by n.cod_dip, n.municipio, n.nome_municipio, n.uf
 order by n.cod_dip, n.municipio
