       '000000000000000' saldocredperiodoant,
