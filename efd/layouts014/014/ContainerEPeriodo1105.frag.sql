       min(c.id_container) id_container
