select x
  --#include Colunas
from t
where 1 = 1
--#include Filtro
