-- Exits by detail: per registration, detail number (0 Bahia or no state, 2 abroad, 1 other
-- states) and detail code of the CFOP; the codes of one establishment add into one line.
with periodo as (
  select make_date(cast(:ano as integer), cast(:mes as integer), 1) inicio
), empresa_periodo as (
  select codigo_empresa, cgc, inscricao_estadual from tresk_fis.empresa where codigo_empresa = :codigo_empresa
), grupo as (
  select e.codigo_empresa
    from tresk_fis.empresa e
    join empresa_periodo p
      on e.codigo_empresa = p.codigo_empresa
      or (btrim(e.cgc) = btrim(p.cgc) and btrim(e.inscricao_estadual) = btrim(p.inscricao_estadual))
), totais as (
  select tresk_fis.dma_inscricao(v.inscricao_empresa) inscricao,
         case coalesce(nullif(btrim(v.uf), ''), 'BA') when 'BA' then '0' when 'EX' then '2' else '1' end
           numero_detalhamento,
         tresk_fis.dma_detalhe_saida(v.cfop) tipo_detalhamento,
         sum(v.valor_contabil) valor_contabil,
         sum(v.base_calculo_icms) base_calculo,
         sum(v.valor_icms_isentas) isenta,
         sum(v.valor_icms_outras) outra
    from tresk_fis.v_nota_saida_icms v
    cross join periodo
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao >= periodo.inicio
     and v.data_emissao < periodo.inicio + interval '1 month'
     and v.situacao_nfe not in ('C', 'G')
     and coalesce(v.isenta_valor_contabil, 0) <> 1
   group by 1, 2, 3
)
select '11' tipo_registro,
       lpad(cast(:ano as text), 4, '0') ano,
       lpad(cast(:mes as text), 2, '0') mes,
       t.inscricao inscricao_estadual,
       'S' status,
       t.numero_detalhamento,
       t.tipo_detalhamento,
       tresk_fis.dma_valor(t.valor_contabil, 12) valor_contabil,
       tresk_fis.dma_valor(t.base_calculo, 12) base_calculo,
       tresk_fis.dma_valor(t.isenta, 12) isenta,
       tresk_fis.dma_valor(t.outra, 12) outra
  from totais t
 order by t.inscricao collate "C", t.numero_detalhamento collate "C", t.tipo_detalhamento collate "C"
