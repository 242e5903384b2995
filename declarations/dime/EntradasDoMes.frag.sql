-- The entries of the company group booked in the month (the later of entry and issue), one row
-- per item. Livestock entries (origem 'FE') of a company that keeps their tax out of the books
-- count 0 (conta) for the amounts the origin rule covers, unless the document is a return.
-- Quadro 01 takes the rows with a CFOP; quadro 03 the rows with a purchase note (nota_entrada),
-- whatever their CFOP.
--#include GrupoDoMes
, linhas as (
  select v.codigo_empresa,
         cast(left(cast(v.cfop as text), 4) as integer) cfop,
         r.conta,
         v.valor_contabil,
         v.base_calculo_icms * r.conta base_icms,
         round(v.valor_icms, 2) * r.conta valor_icms,
         v.valor_icms_isentas,
         v.valor_icms_outras,
         v.base_calculo_icms_st,
         v.valor_icms_st,
         v.valor_icms_diferencial,
         ne.id_nota_fiscal is not null com_nota_entrada
    from tresk_fis.v_nota_entrada_icms v
    cross join periodo
    join tresk_nfe.nota_fiscal nf on nf.id_nota_fiscal = v.id_nota_fiscal
    left join tresk_mat.nota_entrada ne on ne.id_nota_fiscal = v.id_nota_fiscal
    left join tresk_pec.propriedade_rural pr on pr.id_propriedade_rural = v.id_propriedade_rural
    left join tresk_fin.cep cp on cp.cep = pr.cep
    left join tresk_fin.cidade ci on ci.id_cidade = cp.codigo_cidade
    left join tresk_pec.parametros pp on pp.codigo_empresa = v.codigo_empresa
    join tresk_mat.estado es on es.uf = coalesce(ci.uf, v.uf)
--#include ContaDoGado
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.situacao_nfe not in ('C', 'G')
     and coalesce(v.isenta_valor_contabil, 0) <> 1
     and greatest(v.data_saida_entrada, v.data_emissao) >= periodo.inicio
     and greatest(v.data_saida_entrada, v.data_emissao) < periodo.inicio + interval '1 month'
)
