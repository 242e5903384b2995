-- The titles of a document: receivables of its exit invoice, payables of its entry invoice.
-- chave and tipo key record C141.
select /*PRG# 8819*/ 'C140' reg,
       cast(n.emitente as text) ind_emit,
       case et.codigo_especie when 'DUP' then '00' when 'CHQ' then '01' else '99' end ind_tit,
       et.descricao desc_tit,
       t.numero_titulo num_tit,
       '1' qtd_parc,
       replace(to_char(trunc(t.valor, 2), 'FM9999999999999990.00'), '.', ',') vl_tit,
       t.sequencial_titulo_receber chave,
       'R' tipo
  from tresk_nfe.nota_fiscal n
  join tresk_mat.nota_saida ns on ns.id_nota_fiscal = n.id_nota_fiscal
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = ns.sequencial_categoria_pedido
  join tresk_fin.relacionamento_titulo_receber r on r.sequencial_nota_saida = ns.sequencial_nota_saida
  join tresk_fin.titulo_receber t on t.sequencial_titulo_receber = r.sequencial_titulo_receber
  join tresk_fin.especie_titulo et on et.sequencial_especie_titulo = t.sequencial_especie_titulo
 where n.id_nota_fiscal = :id_nota_fiscal and n.tipo_documento = 1
   and c.efd_registroc140 = 1 and c.livro_fiscal = 1
union all
select 'C140', cast(n.emitente as text),
       case et.codigo_especie when 'DUP' then '00' when 'CHQ' then '01' else '99' end,
       et.descricao, t.numero_titulo, '1',
       replace(to_char(trunc(t.valor, 2), 'FM9999999999999990.00'), '.', ','),
       t.sequencial_titulo_pagar, 'P'
  from tresk_nfe.nota_fiscal n
  join tresk_mat.nota_entrada ne on ne.id_nota_fiscal = n.id_nota_fiscal
  join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = ne.sequencial_categoria_entrada
  join tresk_fin.titulo_pagar t on t.sequencial_nota_entrada = ne.sequencial_nota_entrada
  join tresk_fin.especie_titulo et on et.sequencial_especie_titulo = t.sequencial_especie_titulo
 where n.id_nota_fiscal = :id_nota_fiscal and n.tipo_documento = 0
   and c.efd_registroc140 = 1 and c.livro_fiscal = 1
 order by 8, 9
