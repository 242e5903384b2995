select f
  , nome_sub
from t
where comum = 1
