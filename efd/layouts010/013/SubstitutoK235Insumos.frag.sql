--#include SubstitutoDaFichaK235
                      and fs.codigo_material = k.codigo_material), '0') cod_ins_subst,
