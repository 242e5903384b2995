       tresk_fis.gia_numero(cast(v.documento as numeric), 9) nf,
