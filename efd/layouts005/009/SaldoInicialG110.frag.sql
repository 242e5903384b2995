       '#SALDO_IN_ICMS#' saldo_in_icms,
