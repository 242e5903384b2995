select e
--#include Comum
