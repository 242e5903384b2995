-- The end mark of the row.
       '#FIM#' fim,
