-- The titles of the document: receivables of an exit invoice, payables of an entry invoice.
-- chave and tipo key record C141.
select /*PRG# 8424*/ 'C140' reg,
       cast(x.emitente as text) ind_emit,
       case x.codigo_especie when 'DUP' then '00' when 'CHQ' then '01' else '99' end ind_tit,
       x.desc_tit,
       x.numero_titulo num_tit,
       '1' qtd_parc,
       replace(to_char(trunc(x.valor, 2), 'FM9999999999999990.00'), '.', ',') vl_tit,
       x.chave,
       x.tipo
  from (select n.emitente, es.codigo_especie, es.descricao desc_tit, t.numero_titulo, t.valor,
               t.sequencial_titulo_receber chave, 'R' tipo
          from tresk_nfe.nota_fiscal n
          join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
          join tresk_mat.nota_saida s on s.id_nota_fiscal = n.id_nota_fiscal
          join tresk_fin.relacionamento_titulo_receber r on r.sequencial_nota_saida = s.sequencial_nota_saida
          join tresk_fin.titulo_receber t on t.sequencial_titulo_receber = r.sequencial_titulo_receber
          join tresk_fin.especie_titulo es on es.sequencial_especie_titulo = t.sequencial_especie_titulo
         where n.id_nota_fiscal = :id_nota_fiscal and n.tipo_documento = 1 and c.efd_registroc140 = 1
        union all
        select n.emitente, es.codigo_especie, es.descricao, t.numero_titulo, t.valor,
               t.sequencial_titulo_pagar, 'P'
          from tresk_nfe.nota_fiscal n
          join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
          join tresk_mat.nota_entrada e on e.id_nota_fiscal = n.id_nota_fiscal
          join tresk_fin.titulo_pagar t on t.sequencial_nota_entrada = e.sequencial_nota_entrada
          join tresk_fin.especie_titulo es on es.sequencial_especie_titulo = t.sequencial_especie_titulo
         where n.id_nota_fiscal = :id_nota_fiscal and n.tipo_documento = 0 and c.efd_registroc140 = 1) x
 order by x.tipo, x.chave
