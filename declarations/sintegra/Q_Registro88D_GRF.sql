-- Record 88-D of the GRF option (São Paulo), the entry documents: one line per item row.
with grupo as (
  select e.codigo_empresa
    from tresk_fis.empresa e
    join tresk_fis.empresa p on p.codigo_empresa = cast(:codigo_empresa as numeric)
   where e.codigo_empresa = p.codigo_empresa
      or (btrim(e.cgc) = btrim(p.cgc) and btrim(e.inscricao_estadual) = btrim(p.inscricao_estadual))
), entradas as (
  select v.*
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.registro_88_grf = 1 and v.uf_empresa = 'SP'
     and v.data_saida_entrada between cast(:data_inicial as date) and cast(:data_final as date)
     and v.situacao_nfe not in ('C', 'G')
), linhas as (
  select rpad(coalesce(tresk.so_numero(e.cpf_cnpj), ''), 14) cnpj_cpf,
         rpad(coalesce(tresk.so_numero(e.rg_inscricao), ''), 14) ie,
         rpad(coalesce(e.uf, ''), 2) uf,
         lpad(coalesce(e.modelo, ''), 2, '0') modelo,
         rpad(coalesce(tresk.so_numero(e.serie), '1'), 3) serie,
         tresk_fis.sintegra_numero(e.documento) numero,
         tresk_fis.sintegra_data(e.data_saida_entrada) data,
         rpad(coalesce(tresk.so_numero(e.cnpj_empresa), ''), 14) cnpj_rec,
         rpad(coalesce(e.uf_empresa, ''), 2) uf_rec,
         rpad(coalesce(tresk.so_numero(e.inscricao_empresa), ''), 14) ie_rec
    from entradas e
)
select '88' tipo, 'D' subtipo, l.cnpj_cpf, l.ie, l.uf, l.modelo, l.serie, l.numero, 'P' emitente,
       l.data data_emissao, l.data data_entrada, l.cnpj_cpf cnpj_cpf_entrada, l.uf uf_entrada, l.ie ie_entrada,
       l.cnpj_rec cnpj_cpf_rec, l.uf_rec, l.ie_rec, rpad(' ', 5) brancos
  from linhas l
 order by l.cnpj_cpf, l.ie, l.uf, l.modelo, l.serie, l.numero, 9, l.data
