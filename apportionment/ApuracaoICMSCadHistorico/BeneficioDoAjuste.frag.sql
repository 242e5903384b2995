               -- IND_BENEFICIO of the line's adjustment code (E111 and E220 from layout 021; E311 has none)
               TRESK_FIS.IND_BENEFICIO_AJUSTE(A.CODIGO_AJUSTE) AS IND_BENEFICIO
