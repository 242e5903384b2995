-- CFOP summary of the book's exits, IPI amounts.
with linhas as (
--#include ResumoCFOPColunasIPI
    from tresk_fis.v_nota_saida_icms v
--#include ResumoCFOPEmpresa
     and v.data_emissao between :DATA_INICIAL and :DATA_FINAL
),
lado as (select 2 as tipo, 'SAIDA' as tipo_descricao, '5' as dentro, '6' as fora, '7' as exterior),
--#include ResumoCFOPTotais
