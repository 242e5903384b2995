         sum(c.quantidade) qtde_ori, sum(c.quantidade) qtde_dest, 'P' tipo_material, 'NF' origem_dados
