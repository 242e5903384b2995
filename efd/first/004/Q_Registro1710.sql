-- The cancelled contingency documents and the voided NF-e and CT-e ranges within one 1700
-- sequence, per range end.
with d as (
  select n.numero_documento ini,
         tresk_nfe.sequencia_contingencia(cast(:DATA_INICIAL as date), cast(:DATA_FINAL as date), n.numero_documento,
                                          n.codigo_empresa, n.serie, n.id_param_nfe_contingencia) fim
    from tresk_nfe.nota_fiscal n
    left join tresk_mat.categoria_nota_entrada ce on n.tipo_documento = 0 and ce.sequencial_categoria_entrada = n.categoria
    left join tresk_ven.categoria_pedido cs on n.tipo_documento = 1 and cs.sequencial_categoria_pedido = n.categoria
   where n.forma_emissao in (2, 5) and n.situacao = 'C'
     and coalesce(ce.efd_registroc100, cs.efd_registroc100) = 1 and coalesce(ce.livro_fiscal, cs.livro_fiscal) = 1
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and case when n.tipo_documento = 0 then greatest(n.data_saida_entrada, n.data_emissao) else n.data_emissao end
         between cast(:DATA_INICIAL as date) and cast(:DATA_FINAL as date)
  union all
  select u.numero_inicial, u.numero_final
    from tresk_mat.inutilizacao_nfe u
   where u.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and cast(u.data_criacao as date) between cast(:DATA_INICIAL as date) and cast(:DATA_FINAL as date)
  union all
  select u.numero_inicial, u.numero_final
    from tresk_mat.inutilizacao_cte u
   where u.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and cast(u.data_criacao as date) between cast(:DATA_INICIAL as date) and cast(:DATA_FINAL as date)
)
select /*PRG# 8819*/ '1710' reg, cast(min(d.ini) as text) num_doc_ini, cast(d.fim as text) num_doc_fim
  from d
 where d.ini >= :NUM_DOC_INI and d.fim <= :NUM_DOC_FIM
 group by d.fim
 order by min(d.ini)
