select c
--#include Comum
--#include Filtro
