 where c.id_invoice = :id_invoice
