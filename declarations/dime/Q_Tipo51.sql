-- Record 51 (quadro 51): credits of the month's entry invoices of the company in scratch key 1
-- booked in the tax books, from their tax lines. Tax lines of one invoice that agree in every
-- grouped value count once. One row; the writer drops the items that are zero.
with periodo as (
  select make_date(cast(:ano as integer), cast(:mes as integer), 1) inicio
), linhas as (
  select ne.codigo_empresa, ne.sequencial_nota_entrada, t.codigo_tipo_tributacao, t.codigo_tipo_imposto,
         nf.origem, t.base_calculo, pp.imprime_imposto_livros, nf.imprime_nota_devolucao,
         t.imposto_creditado, nf.valor_total
    from tresk_mat.tributacao_entrada t
    cross join periodo
    join tresk_mat.nota_entrada ne on ne.sequencial_nota_entrada = t.sequencial_nota_entrada
    join tresk_mat.categoria_nota_entrada cat on cat.sequencial_categoria_entrada = ne.sequencial_categoria_entrada
    left join tresk_nfe.nota_fiscal nf on nf.id_nota_fiscal = ne.id_nota_fiscal
    left join tresk_pec.propriedade_rural pr on pr.id_propriedade_rural = nf.id_propriedade_rural
    left join tresk_fin.cep cp on cp.cep = pr.cep
    left join tresk_fin.cidade ci on ci.id_cidade = cp.codigo_cidade
    left join tresk_ven.entidade ent on ent.id_entidade = coalesce(nf.id_entidade_dest, ne.id_entidade)
    left join tresk_fin.cep cpe on cpe.cep = ent.cep
    left join tresk_fin.cidade cie on cie.id_cidade = cpe.codigo_cidade
    join tresk_mat.estado uf
      on uf.uf = case when pr.id_propriedade_rural is not null then ci.uf
                      else coalesce(nf.uf_dest, cie.uf, ent.uf) end
    left join tresk_pec.parametros pp on pp.codigo_empresa = ne.codigo_empresa
   where ne.codigo_empresa in (select numero from tresk.clausula_in where chave = 1)
     and coalesce(nf.situacao, '') not in ('C', 'R')
     and (coalesce(t.base_calculo, 0) + coalesce(t.imposto_creditado, 0) <> 0 or coalesce(nf.valor_total, 0) = 0)
     and cat.livro_fiscal = 1
     and coalesce(cat.isenta_valor_contabil, 0) <> 1
     and ne.data_livro >= periodo.inicio
     and ne.data_livro < periodo.inicio + interval '1 month'
   group by ne.codigo_empresa, ne.sequencial_nota_entrada, t.codigo_tipo_tributacao, t.codigo_tipo_imposto,
            nf.origem, t.base_calculo, pp.imprime_imposto_livros, nf.imprime_nota_devolucao,
            t.imposto_creditado, nf.valor_total
), somas as (
  select sum(case when codigo_tipo_imposto = 11 and codigo_tipo_tributacao = 1 then base_calculo end) i010,
         sum(case when codigo_tipo_imposto = 2 and codigo_tipo_tributacao = 1 then imposto_creditado end) i030,
         sum(case when codigo_tipo_imposto = 1 and codigo_tipo_tributacao = 5 then imposto_creditado end) i040
    from linhas
)
select '010' || tresk_fis.dime_valor(i010) item010,
       '020' || tresk_fis.dime_valor(0) item020,
       '030' || tresk_fis.dime_valor(i030) item030,
       '040' || tresk_fis.dime_valor(i040) item040,
       '050' || tresk_fis.dime_valor(0) item050,
       '980' || tresk_fis.dime_valor(coalesce(i010, 0) + coalesce(i030, 0) + coalesce(i040, 0)) item980,
       '060' || tresk_fis.dime_valor(0) item060,
       '070' || tresk_fis.dime_valor(0) item070,
       '080' || tresk_fis.dime_valor(0) item080,
       '090' || tresk_fis.dime_valor(0) item090,
       '990' || tresk_fis.dime_valor(0) item990
  from somas
