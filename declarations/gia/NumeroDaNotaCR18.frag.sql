       tresk_fis.gia_numero(cast(v.documento as numeric), 6) nf,
