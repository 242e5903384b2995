-- Record 71, freight documents issued (exits) with the invoice they cover, which here is the
-- document's own data: those with a CT-e take the document's total, the others the summed
-- accounting value. Only those with a CT-e need their order category. SEQUENCIAL_NOTA null (no
-- sales note) feeds the inconsistency side file.
-- None in GRF mode.
with par as (
  select cast(:data_inicial as date) ini, cast(:data_final as date) fim, nullif(cast(:uf as text), '') uf,
         cast(:saida as text) saida, cast(:registro_88_grf as integer) grf
),
--#include GrupoDaEmpresa
, linhas as (
  select v.*
    from tresk_fis.v_nota_saida_icms v, par
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between par.ini and par.fim and par.saida = 'S'
     and (par.uf is null or v.uf = par.uf)
     and v.registro_70 = 1 and v.registro_71 = 1 and par.grf = 1
), documentos as (
  select l.id_nota_fiscal, l.sequencial_nota, l.tipo_pessoa, l.cpf_cnpj, l.rg_inscricao, l.data_emissao, l.uf,
         l.serie, l.modelo, l.documento, l.situacao_nfe, l.valor_total,
         exists (select 1 from tresk_fis.cte c join tresk_mat.nota_saida ns on ns.sequencial_nota_saida = c.sequencial_nota_saida
                  where ns.sequencial_nota_saida = l.sequencial_nota_saida) com_cte,
         cp.sequencial_categoria_pedido is not null com_categoria,
         sum(coalesce(l.valor_contabil, 0)) valor_contabil
    from linhas l
    left join tresk_ven.categoria_pedido cp on cp.sequencial_categoria_pedido = l.categoria
   group by cp.sequencial_categoria_pedido, l.id_nota_fiscal, l.sequencial_nota, l.sequencial_nota_saida, l.tipo_pessoa, l.cpf_cnpj, l.rg_inscricao,
            l.data_emissao, l.uf, l.serie, l.modelo, l.documento, l.situacao_nfe, l.valor_total
)
select '71' campo01,
       tresk_fis.sintegra_cnpj(d.uf, d.cpf_cnpj) campo02,
       tresk_fis.sintegra_inscricao(d.uf, d.tipo_pessoa, d.rg_inscricao) campo03,
       tresk_fis.sintegra_data(d.data_emissao) campo04,
       rpad(coalesce(d.uf, ''), 2) campo05,
       '08' campo06,
       tresk_fis.sintegra_serie_unica(replace(coalesce(d.serie, ''), 'D', '')) campo07,
       tresk_fis.sintegra_subserie(replace(coalesce(d.serie, ''), 'D', '')) campo08,
       lpad(left(d.documento, 6), 6, '0') campo09,
       rpad(coalesce(d.uf, ''), 2) campo10,
       tresk_fis.sintegra_cnpj(d.uf, coalesce(d.cpf_cnpj, '0')) campo11,
       tresk_fis.sintegra_inscricao(d.uf, coalesce(d.tipo_pessoa, 'F'), d.rg_inscricao) campo12,
       coalesce(tresk_fis.sintegra_data(d.data_emissao), rpad(' ', 8)) campo13,
       lpad(case when d.com_cte then coalesce(d.modelo, '01') else coalesce(d.modelo, '') end, 2, '0') campo14,
       rpad(left(translate(coalesce(d.serie, ''), '-U', '  '), 3), 3) campo15,
       tresk_fis.sintegra_numero(coalesce(d.documento, '0')) campo16,
       tresk_fis.sintegra_decimais(case when d.situacao_nfe in ('C', 'G') then 0
                                        when d.com_cte then coalesce(d.valor_total, d.valor_contabil)
                                        else d.valor_contabil end, 14, 2) campo17,
       rpad(' ', 12) campo18,
       'SAIDA' tipo_mov,
       d.sequencial_nota,
       count(*) over () registro71
  from documentos d
 where d.com_categoria or not d.com_cte
 order by d.data_emissao, lpad(left(d.documento, 6), 6, '0')
