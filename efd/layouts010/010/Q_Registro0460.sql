-- The book observations of the period's C100 and D100 documents (NFC-e exits included), one
-- line per document and observation.
with documentos as (
  select distinct v.id_nota_fiscal
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa = :codigo_empresa
     and greatest(v.data_saida_entrada, v.data_emissao) between :data_inicial and :data_final
     and v.registro_efd in ('C100', 'D100')
     and v.cod_sit not in ('02', '03', '04', '05')
  union all
  select distinct v.id_nota_fiscal
    from tresk_fis.v_nota_saida_icms v
   where v.codigo_empresa = :codigo_empresa
     and v.data_emissao between :data_inicial and :data_final
     and v.registro_efd in ('C100', 'D100')
     and v.cod_sit not in ('02', '03', '04', '05')
)
select /*PRG# 8819*/ distinct '0460' "REG",
       lpad(right(cast(o.id_observacao_livro as text), 6), 6, '0') "COD_INF",
       substr(trim(replace(o.descricao, chr(13), ' ')), 1, 247) "TXT_COMPL",
       d.id_nota_fiscal,
       o.id_observacao_livro
  from tresk_fis.observacao_livro o
  join documentos d on d.id_nota_fiscal = o.id_nota_fiscal
 where o.descricao is not null
