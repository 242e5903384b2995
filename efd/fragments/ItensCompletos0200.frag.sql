-- Each source row completed from the registry: description, bar code, unit, type, NCM, rate.
completos as (
  select distinct f.cod_item,
         coalesce(p.descricao, m.nome, f.descricao) descricao,
         p.codigo_barra,
--#include Itens0200Unidade
         coalesce(t.codigo_tipo_efd, case when p.sequencial_produto is not null then '04' else '07' end) tipo_item,
         m.codigo_ex_ipi,
         p.codigo_ncm ncm_produto,
         coalesce(nullif(trim(f.ncm), ''), p.codigo_ncm, cf.codigo_ncm, m.codigo_ncm) ncm,
         m.codigo_lst,
         coalesce(m.aliquota_icms_interno, f.aliquota) aliquota,
