    -- layout 009: a substitute registration of any company in the state
    join tresk_fis.substituto_tributario s on s.uf = v.uf
