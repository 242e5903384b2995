select y; -- [no list]
  , a
  , nome_a
and shared = 1
from u