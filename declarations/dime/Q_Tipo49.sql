-- Record 49 (quadro 49): entries of the company group booked in the month per state of origin
-- (the rural property's city for livestock entries, else the invoice's), then the total "TT"
-- when there is a state. Livestock entries (origem 'F') of a company that keeps their tax out of
-- the books count no base and no exempt value, and their accounting value as "other".
--#include GrupoDoMes
, linhas as (
  select case when v.id_propriedade_rural is not null then ci.uf else v.uf end uf,
         v.valor_contabil,
         round(v.base_calculo_icms, 2) * r.conta base_icms,
         round(v.valor_icms_isentas, 2) * r.conta
           + case when v.valor_icms_outras > 0 then round(v.valor_icms_outras, 2)
                  when r.conta = 0 then v.valor_contabil
                  else 0 end outras,
         case when cast(left(cast(v.cfop as text), 4) as integer) in
                   (1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 2250, 2251, 2252, 2253, 2254, 2255, 2256,
                    2257, 3250, 3251, 1651, 1652, 1653, 1658, 1659, 1660, 1661, 1662, 1663, 1664, 2651, 2652,
                    2653, 2658, 2659, 2660, 2661, 2662, 2663, 2664)
              then v.valor_icms_st else 0 end st_energia_petroleo,
         case when cast(left(cast(v.cfop as text), 4) as integer) in
                   (1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 2250, 2251, 2252, 2253, 2254, 2255, 2256,
                    2257, 3250, 3251, 1651, 1652, 1653, 1658, 1659, 1660, 1661, 1662, 1663, 1664, 2651, 2652,
                    2653, 2658, 2659, 2660, 2661, 2662, 2663, 2664)
              then 0 else v.valor_icms_st end st_outros
    from tresk_fis.v_nota_entrada_icms v
    cross join periodo
    join tresk_nfe.nota_fiscal nf on nf.id_nota_fiscal = v.id_nota_fiscal
    join tresk_mat.nota_entrada ne on ne.id_nota_fiscal = v.id_nota_fiscal
    left join tresk_pec.propriedade_rural pr on pr.id_propriedade_rural = v.id_propriedade_rural
    left join tresk_fin.cep cp on cp.cep = pr.cep
    left join tresk_fin.cidade ci on ci.id_cidade = cp.codigo_cidade
    left join tresk_pec.parametros pp on pp.codigo_empresa = v.codigo_empresa
    cross join lateral (
      select case when coalesce(v.origem, '') <> 'F' or coalesce(pp.imprime_imposto_livros, 1) <> 0
                       or nf.imprime_nota_devolucao <> 0 then 1 else 0 end conta) r
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and coalesce(v.isenta_valor_contabil, 0) <> 1
     and v.situacao_nfe not in ('C', 'G')
     and greatest(v.data_saida_entrada, v.data_emissao) >= periodo.inicio
     and greatest(v.data_saida_entrada, v.data_emissao) < periodo.inicio + interval '1 month'
), estados as (
  select coalesce(uf, '') uf, sum(valor_contabil) valor_contabil, sum(base_icms) base_icms,
         sum(outras) outras, sum(st_energia_petroleo) st_energia_petroleo, sum(st_outros) st_outros
    from linhas
   group by coalesce(uf, '')
), todas as (
  select 1 ordem, uf, valor_contabil, base_icms, outras, st_energia_petroleo, st_outros from estados
  union all
  select 2, 'TT', sum(valor_contabil), sum(base_icms), sum(outras), sum(st_energia_petroleo), sum(st_outros)
    from estados
  having count(*) > 0
)
select '49' tipo_registro,
       '49' quadro,
       rpad(t.uf, 2) uf,
       tresk_fis.dime_valor(t.valor_contabil) valor_contabil,
       tresk_fis.dime_valor(t.base_icms) base_icms,
       tresk_fis.dime_valor(t.outras) outras,
       tresk_fis.dime_valor(t.st_energia_petroleo) st_energia_petroleo,
       tresk_fis.dime_valor(t.st_outros) st_outros
  from todas t
 order by t.ordem, t.uf collate "C"
