-- Record 88-D of the GRF option (São Paulo), the entry documents: one line per item row.
--#include EntradasDoGrf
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
