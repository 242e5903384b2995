-- The items listed under key 99 for the bulk change.
select c.numero from tresk.clausula_in c where c.chave = 99
