     -- not the consumer invoices
     and v.modelo <> '65'
