-- The companies whose notes a check reads: the company, and its group where the layout
-- declares the group.
with grupo as (
--#include EmpresasDoGrupo
