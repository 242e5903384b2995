-- The accountant (1 of 2): registration, name and street of the accounting office.
-- The configuration is that of the head office when the period's company is its branch, else
-- the company's own; of those covering the period's first day, the latest.
--#include ContadorDoPeriodo
select '21' tipo_registro,
--#include AnoEMes
       tresk_fis.dma_inscricao(e.inscricao_estadual) inscricao_estadual,
       rpad(coalesce(c.contador_crc, ''), 7) crc_contabilista,
       rpad(coalesce(ci.uf, ''), 2) uf_contabilista,
       rpad(coalesce(c.contador_nome, ''), 35) nome_contabilista,
       '   ' tipo_logradouro_contabilista,
       rpad(coalesce(c.end_escritorio_contabil, ''), 30) endereco_contabilista,
       rpad(coalesce(ci.uf, ''), 2) uf_endereco
--#include ConfiguracaoDoContador
