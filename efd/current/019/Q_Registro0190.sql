-- The units the file uses: of the period's document items, the CIAP assets' entries, the
-- electricity entries, the materials' own units where a document used another one, the
-- inventory (with bloco H), the CT-e exits starting in Mato Grosso and key 11. Units without a
-- registry row are left out.
with grupo as (
--#include EmpresasDoGrupo
),
--#include BensDoPeriodo
--#include Itens0190
--#include UnidadesDoInventario0190
