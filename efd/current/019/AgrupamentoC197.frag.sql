-- C197: each adjustment code and item once.
 group by substr(u.cod_aj, 1, 10), u.cod_item
