       -- the adjustment code, description and value of each apportionment line
       case when h.tipo = 'D' and h.estorno = 0 then e.uf || '009999'
            when h.tipo = 'C' and h.estorno = 1 then e.uf || '019999'
            when h.tipo = 'C' and h.estorno = 0 then e.uf || '029999'
            when h.tipo = 'D' and h.estorno = 1 then e.uf || '039999' end cod_aj_apur,
       trim(h.descricao) descr_compl_aj,
       replace(cast(cast(t.valor as double precision) as text), '.', ',') vl_aj_apur
