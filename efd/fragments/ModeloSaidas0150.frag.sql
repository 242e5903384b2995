     -- not the NFC-e
     and v.modelo <> '65'
