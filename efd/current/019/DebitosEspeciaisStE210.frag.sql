       replace(to_char(trunc(coalesce(s.valor_icms_extra_apuracao_st, 0), 2), 'FM9999999999999990.00'), '.', ',') deb_esp_st,
