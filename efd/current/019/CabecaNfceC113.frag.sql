-- The head of C113's NFC-e branch: each NFC-e once.
        select distinct cast(r.tipo_documento as text), cast(r.emitente as text), ' ',
