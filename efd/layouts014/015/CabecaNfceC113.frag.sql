-- The head of C113's NFC-e branch.
        select cast(r.tipo_documento as text), cast(r.emitente as text), ' ',
