         -- layout 016: FEEF, FUNDERSUL and the rate differential of codes x70 are the special debits
         (select coalesce(sum(p.saldo_credor_transportar), 0) from periodo p) vl_sld_credor_transportar,
         (select coalesce(sum(i.valor), 0) from itens i
           where i.origem in ('F', 'U') and i.estorno = 0 and (i.tipo = 'D' or i.origem = 'U'))
         + (select coalesce(sum(d.valor), 0) from difal d, periodo p
             where d.registro_efd = 'C100' and substr(d.codigo, 3, 2) = '70' and p.gera_c197 = 1 and p.cons_c197 = 'I')
         + (select coalesce(sum(d.valor), 0) from difal d, periodo p
             where d.registro_efd = 'D100' and substr(d.codigo, 3, 2) = '70' and p.gera_d197 = 1 and p.cons_d197 = 'I') deb_esp
