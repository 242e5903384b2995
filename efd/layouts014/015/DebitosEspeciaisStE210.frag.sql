       -- the special debits themselves are not declared in this layout
       '0,00' deb_esp_st,
