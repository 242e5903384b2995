-- Identification: one line per company of the declaring set with a postal code and city.
-- quantidade_dma (the number of these lines) is not written here: record 99 carries it.
--#include DeclaranteDaDma
select '01' tipo_registro,
--#include AnoEMes
       tresk_fis.dma_inscricao(d.inscricao_estadual) inscricao_estadual,
       'N' retificacao,
       'N' baixa_empresa,
       'N' insc_unica,
       'N' mudanca_condicao,
       '01' || lpad(cast(:mes as text), 2, '0') || lpad(cast(:ano as text), 4, '0') data_encerracao_balanco,
       rpad(coalesce(d.razao_social, ''), 50) razao_social,
       substr(lpad(coalesce(cast(ci.codigo_municipio_ibge as text), ''), 7, '0'), 3, 5) codigo_municipio,
       '1511301' cnae,
       '51' codigo_inspetoria,
       'N' consoladacao_periodo,
       lpad(cast(count(*) over () as text), 5, '0') quantidade_dma
  from declarante d
  join tresk_fin.cep cp on cp.cep = d.cep
  join tresk_fin.cidade ci on ci.id_cidade = cp.codigo_cidade
 order by d.codigo_empresa
