-- The unit conversions of the items' materials, for every material at once: the units of the
-- period's documents that differ from the material's and are conversion units of it, with
-- their factor and bar code, and the units of the documents of record 0200 that differ from
-- the material's, without factor (1), whether or not the document's item has a product.
--#include ItensDoPeriodo
),
--#include Conversoes0220
