-- Card payments of the company's coupons per operator's participant, by the type of the fee.
select /*PRG# 8819*/ '1600' reg,
       en.codigo_entidade cod_part,
       coalesce(sum(r.valor) filter (where t.tipo_credito_debito = 'C'), 0) tot_credito,
       coalesce(sum(r.valor) filter (where t.tipo_credito_debito = 'D'), 0) tot_debito
  from tresk_pdv.cupom c
  join tresk_pdv.cupom_recebimento r on r.id_cupom = c.id_cupom
--#include TarifaDoCartao1600
  join tresk_pdv.cartao_operadora o on o.id_cartao_operadora = t.id_cartao_operadora
  left join tresk_ven.entidade en on en.id_entidade = o.id_entidade
 where c.codigo_empresa = :codigo_empresa
--#include DataDoCupom1600
   and (c.situacao = 'A' or (c.situacao = 'D' and c.tipo_emissao_nfce <> 1))
 group by en.codigo_entidade
 order by en.codigo_entidade
