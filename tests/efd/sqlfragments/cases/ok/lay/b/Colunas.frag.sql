  , a
--#include Nome
