--#include RegistroC120

