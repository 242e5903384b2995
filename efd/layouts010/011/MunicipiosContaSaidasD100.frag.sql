-- Layout 011 reads no municipalities nor account.
         cast(null as numeric) mun_orig, cast(null as numeric) mun_dest, cast(null as varchar) cod_cta,
