-- Which optional records of block 1 follow; IND_CART tells whether 1601 lines follow.
select /*PRG# 8819*/ '1010' reg,
--#include Indicadores1010
--#include CartoesEGiaf1010
       'N' ind_giaf4,
       'N' ind_rest_ressarc
