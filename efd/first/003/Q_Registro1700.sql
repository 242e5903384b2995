-- Documents issued in contingency, per device, series, range end and authorisation.
with d as (
  select n.forma_emissao, n.serie, n.numero_documento, n.id_param_nfe_contingencia,
         tresk_nfe.sequencia_contingencia(cast(:DATA_INICIAL as date), cast(:DATA_FINAL as date), n.numero_documento,
                                          n.codigo_empresa, n.serie, n.id_param_nfe_contingencia) fim
    from tresk_nfe.nota_fiscal n
    left join tresk_mat.categoria_nota_entrada ce on n.tipo_documento = 0 and ce.sequencial_categoria_entrada = n.categoria
    left join tresk_ven.categoria_pedido cs on n.tipo_documento = 1 and cs.sequencial_categoria_pedido = n.categoria
   where n.forma_emissao in (2, 5)
     and coalesce(ce.efd_registroc100, cs.efd_registroc100) = 1 and coalesce(ce.livro_fiscal, cs.livro_fiscal) = 1
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and case when n.tipo_documento = 0 then greatest(n.data_saida_entrada, n.data_emissao) else n.data_emissao end
         between cast(:DATA_INICIAL as date) and cast(:DATA_FINAL as date)
)
select /*PRG# 8424*/ '1700' reg,
       case when d.forma_emissao = 2 then '02' else '01' end cod_disp, '55' cod_mod, d.serie ser,
       cast(min(d.numero_documento) as text) num_doc_ini, cast(d.fim as text) num_doc_fim,
       -- numeric: the digits of the registered text, which the inconsistency report lists
       coalesce(nullif(regexp_replace(a.num_aut, '[^0-9]', '', 'g'), ''), '0') num_aut,
       a.num_aut num_aut_cadastro
  from d
  left join tresk_ven.parametros_nfe_contingencia p on p.id_param_nfe_contingencia = d.id_param_nfe_contingencia
  -- an authorisation of blanks is none
  cross join lateral (select coalesce(nullif(btrim(p.numero_autorizacao), ''), '0') num_aut) a
 group by d.forma_emissao, d.serie, d.fim, a.num_aut
 order by d.serie, min(d.numero_documento)
