        -- single-phase rows and the others of one CST, CFOP and rate give separate lines
        select s.cst_icms, s.cfop, s.aliquota_icms, s.monofasica,
