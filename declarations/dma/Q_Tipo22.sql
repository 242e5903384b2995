-- The accountant (2 of 2): district, number, phone, postal code and city of the accounting office.
-- The configuration is that of the head office when the period's company is its branch, else
-- the company's own; of those covering the period's first day, the latest.
--#include ContadorDoPeriodo
select '22' tipo_registro,
--#include AnoEMes
       tresk_fis.dma_inscricao(e.inscricao_estadual) inscricao_estadual,
       rpad(coalesce(c.bairro_escritorio_contabil, ''), 16) bairro_logradouro,
       rpad(coalesce(c.num_escritorio_contabil, ''), 9) numero_logradouro,
       rpad(coalesce(tresk.so_numero(c.fone_escritorio_contabil), ''), 16) telefone_contabilista,
       rpad(coalesce(tresk.so_numero(c.cep_escritorio_contabil), ''), 8) cep_contabilista,
       rpad(coalesce(cast(ci.codigo_gia as text), '0'), 5) endereco_contabilista,
       rpad(coalesce(ci.descricao, ''), 30) municipio_contabilista
--#include ConfiguracaoDoContador
