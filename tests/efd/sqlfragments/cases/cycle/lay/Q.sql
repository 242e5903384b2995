select 1
--#include Um
