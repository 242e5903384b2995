-- The unwritten columns of a voided NF-e number.
       null, null, null, null, null, null, 2
