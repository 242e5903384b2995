select p
--#include Nome
