-- The unit conversions of the items' materials, for every material at once (the run writes
-- each item's lines from them): the units of the period's documents that differ from the
-- material's and are conversion units of it, with their factor and bar code, and the units of
-- the documents of record 0200 that differ from the material's, without factor (1), of the
-- items that are products of the material. The inventory sources of record 0200 carry the
-- material's own unit and so add none.
--#include ItensDoPeriodo
),
--#include Conversoes0220
