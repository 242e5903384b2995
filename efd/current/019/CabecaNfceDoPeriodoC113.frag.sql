-- The head of the period-wide C113's NFC-e branch (CabecaNfceC113 with the document's place).
        select distinct lst.efd_ordem, cast(r.tipo_documento as text), cast(r.emitente as text), ' ',
