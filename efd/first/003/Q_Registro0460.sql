-- The complementary texts of the entries and of the consumer-invoice exits under key 3.
with d as (
  select n.id_nota_fiscal, n.inf_complementares txt
    from tresk_nfe.nota_fiscal n
    join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
   where n.tipo_documento = 0 and c.livro_fiscal = 1 and c.efd_registro0460 = 1
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_saida_entrada is not null
     and case when n.data_saida_entrada >= n.data_emissao then n.data_saida_entrada else n.data_emissao end
         between cast(:data_inicial as date) and cast(:data_final as date)
  union
  select n.id_nota_fiscal, n.inf_complementares
    from tresk_nfe.nota_fiscal n
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
   where n.tipo_documento = 1 and coalesce(n.situacao, ' ') <> 'C'
     and c.livro_fiscal = 1 and c.efd_registro0460 = 1 and (c.efd_registroc320 = 1 or c.efd_registroc390 = 1)
     and n.id_nota_fiscal in (select k.numero from tresk.clausula_in k where k.chave = 3)
     and exists (select 1 from tresk_nfe.item_nota i where i.id_nota_fiscal = n.id_nota_fiscal
                    and cast(i.codigo_natureza_operacao as text) like '5%' and i.total_item > 0)
     and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
)
select /*PRG# 8424*/ '0460' reg,
       to_char(mod(d.id_nota_fiscal, 1000000), 'FM000000') cod,
       trim(substr(tresk.tira_acento(translate(d.txt, chr(13) || chr(10), '')), 1, 247)) txt
  from d
 where nullif(trim(d.txt), '') is not null
 order by d.id_nota_fiscal
