select y; -- [no list]
--#include Colunas
--#include Filtro
from u