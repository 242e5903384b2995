select x
  , a
  , nome_c
from t
where 1 = 1
and shared = 1
