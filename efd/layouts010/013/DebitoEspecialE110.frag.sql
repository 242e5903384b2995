       replace(to_char(trunc(r.deb_esp, 2), 'FM9999999999999990.00'), '.', ',') deb_esp
