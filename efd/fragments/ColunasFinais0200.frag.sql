       -- the description the item was found with
       g.descricao descricao_origem
