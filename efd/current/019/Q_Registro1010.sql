-- The list of optional records of block 1: the four the run finds data for, the others "N".
select '1010' reg,
--#include Indicadores1010
--#include CartoesEGiaf1010
       'N' ind_giaf4,
       'N' ind_rest_ressarc
