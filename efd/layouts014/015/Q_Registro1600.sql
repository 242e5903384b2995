-- Card sales of the company's point-of-sale coupons of the period, per card operator: the
-- receipts paid by card, credit and debit apart. An operator without entity has no participant.
select '1600' reg,
       en.codigo_entidade cod_part,
       sum(case when t.tipo_credito_debito = 'C' then r.valor else 0 end) tot_credito,
       sum(case when t.tipo_credito_debito = 'D' then r.valor else 0 end) tot_debito
  from tresk_pdv.cupom c
  join tresk_pdv.cupom_recebimento r on r.id_cupom = c.id_cupom
  join tresk_pdv.cartao_tarifa t on t.id_cartao_tarifa = r.id_cartao_tarifa
  left join tresk_pdv.cartao_operadora o on o.id_cartao_operadora = t.id_cartao_operadora
  left join tresk_ven.entidade en on en.id_entidade = o.id_entidade
 where c.codigo_empresa = :codigo_empresa
   and c.data_emissao >= :data_inicial
   and c.data_emissao < cast(:data_final as date) + 1
   and (c.situacao = 'A' or (c.situacao = 'D' and c.tipo_emissao_nfce <> 1))
 group by en.codigo_entidade
