select d
--#include Comum
