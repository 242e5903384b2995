    from tresk_fis.cte_inutilizacao u
