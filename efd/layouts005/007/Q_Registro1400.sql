-- Values per item and municipality: purchases from exempt producers of Mato Grosso, transport
-- whose CT-e starts in Mato Grosso and freight collected there.
with linhas as (
  select v.codigo_produto cod_item, v.codigo_municipio mun, v.total_item valor
--#include EntradasDeProdutores1400
  union all
  select v.codigo_produto, v.codigo_municipio, v.valor_total
    from tresk_fis.v_nota_saida_icms v
    join tresk_fis.cte c on c.sequencial_nota_saida = v.sequencial_nota
    join tresk_fin.cidade ci on ci.id_cidade = c.id_cidade_inicio_prestacao
   where v.codigo_empresa = :codigo_empresa
     and v.data_emissao between :data_inicial and :data_final
     and v.situacao_nfe not in ('C', 'G')
     and c.situacao not in ('C', 'G')
     and ci.uf = 'MT'
  union all
  select v.codigo_produto, v.codigo_municipio, coalesce(v.valor_total, 0)
--#include FretesColetados1400
)
select /*PRG# 8819*/ '1400' reg,
       l.cod_item,
       lpad(cast(l.mun as text), 7, '0') mun,
       replace(to_char(trunc(sum(l.valor), 2), 'FM9999999999999990.00'), '.', ',') valor
  from linhas l
 group by l.cod_item, l.mun
 order by l.cod_item collate "C", l.mun
