-- The rows in use of an interstate CT-e or bill with a share for the destination state.
 where v.id_nota_fiscal = :id_nota_fiscal
   and v.situacao_nfe not in ('C', 'G')
   and v.modelo in ('07', '57')
   and v.valor_icms_inter_uf_destino > 0
   and v.aliq_icms_interna_uf_destino > 0
   and v.uf <> v.uf_empresa
