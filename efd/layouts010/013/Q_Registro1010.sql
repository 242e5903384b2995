-- Which optional records of block 1 follow. Layouts before 013 write ten fields, the tenth
-- being the "N" of ind_giaf1.
select /*PRG# 8819*/ '1010' reg,
--#include Indicadores1010
--#include CartoesEGiaf1010
--#include UltimosIndicadores1010
