--#include RegistroC141
 order by x.num_parc
