select x
  , a
  , nome_b
from t
where 1 = 1
and shared = 1
