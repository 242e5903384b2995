select 1
--#include Nenhum
