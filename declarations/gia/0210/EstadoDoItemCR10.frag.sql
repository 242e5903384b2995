    left join tresk_mat.estado uf on uf.uf = v.uf
