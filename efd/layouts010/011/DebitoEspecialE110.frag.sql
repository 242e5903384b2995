       '0,00' deb_esp
