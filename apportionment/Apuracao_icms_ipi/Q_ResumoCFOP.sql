-- CFOP summary of the book's entries, ICMS amounts.
with linhas as (
--#include ResumoCFOPColunasICMS
    from tresk_fis.v_nota_entrada_icms v
--#include ResumoCFOPEmpresa
     and v.data_saida_entrada between :DATA_INICIAL and :DATA_FINAL
),
lado as (select 1 as tipo, 'ENTRADA' as tipo_descricao, '1' as dentro, '2' as fora, '3' as exterior),
--#include ResumoCFOPTotais
