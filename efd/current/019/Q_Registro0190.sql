-- The units the file uses: of the period's document items, the CIAP assets' entries, the
-- electricity entries, the materials' own units where a document used another one, the
-- inventory (with bloco H), the CT-e exits starting in Mato Grosso and key 11. Units without a
-- registry row are left out.
with grupo as (
--#include EmpresasDoGrupo
),
bens as (
  select b.sequencial_item_entrada
    from tresk_fis.bem b
   where b.codigo_empresa in (select codigo_empresa from grupo)
     and exists (select 1
                   from tresk_fis.conta_corrente_ciap c
                  where c.id_bem = b.id_bem
                    and c.data_referencia between :data_inicial and :data_final)
),
--#include Itens0190
--#include UnidadesDoInventario0190
