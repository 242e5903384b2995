               -- IND_BENEFICIO the line was entered with (E111 and E220 from layout 021; E311 has none)
               A.IND_BENEFICIO
