-- C110 of exits but NFC-e.
           and coalesce(trim(s.modelo), '') <> '65'
