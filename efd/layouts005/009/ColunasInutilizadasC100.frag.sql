-- The unwritten columns of a voided NF-e number.
       null, null, 0, null, 2
