select x
  , a
  , nome_a
from t
where 1 = 1
and shared = 1
