-- The goods notes that the freights of an issued transport bill carry, one line per note.
select distinct 'D162' reg,
       c.modelo cod_mod,
       c.serie ser,
       c.documento num_doc,
       to_char(c.data_emissao, 'ddmmyyyy') dt_doc,
       replace(to_char(trunc(c.valor_total, 2), 'FM9999999999999990.00'), '.', ',') vl_doc,
       replace(to_char(trunc(c.total_produtos, 2), 'FM9999999999999990.00'), '.', ',') vl_merc,
       cast(trunc(c.quantidade_volumes) as text) qtd_vol,
       replace(to_char(trunc(c.peso_bruto, 2), 'FM9999999999999990.00'), '.', ',') peso_brt,
       replace(to_char(trunc(c.peso_liquido, 2), 'FM9999999999999990.00'), '.', ',') peso_liq,
       c.sequencial_nota,
       c.id_nota_fiscal
  from tresk_fis.v_nota_saida_icms v
  join tresk_pec.frete_ctrc f on f.sequencial_nota_saida_frete = v.sequencial_nota
  join tresk_ven.entidade r on r.id_entidade = f.id_entidade_remetente
  join tresk_ven.entidade d on d.id_entidade = f.id_entidade_destinatario
  join tresk_fis.v_nota_saida_icms c on c.sequencial_nota = f.sequencial_nota_saida
 where v.id_nota_fiscal = :id_nota_fiscal
   and coalesce(v.situacao_nfe, ' ') not in ('C', 'G')
 order by c.sequencial_nota, c.id_nota_fiscal
