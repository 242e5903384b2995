select f
--#include Nome
from t
--#include Comum
