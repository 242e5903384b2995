-- Record 70, freight documents (exits with freight mode 2, entries with 1), and the CT-e numbers
-- voided in the period, which no option of the window restricts. Documents: none in GRF mode.
-- A document's situation is its record 50's; its model is the one it stores, as two digits (a
-- CTRC avulso's "8B" stays as it is).
with par as (
  select cast(:data_inicial as date) ini, cast(:data_final as date) fim, nullif(cast(:uf as text), '') uf,
         cast(:saida as text) saida, cast(:entrada as text) entrada, cast(:registro_88_grf as integer) grf
),
--#include GrupoDaEmpresa
, linhas as (
  select v.id_nota_fiscal, v.tipo_pessoa, v.cpf_cnpj, v.rg_inscricao, v.data_emissao data, v.uf,
         replace(coalesce(v.serie, ''), 'D', '') serie, v.modelo, v.especie, v.emitente, v.cod_sit, v.documento, v.cfop, v.situacao_nfe,
         '2' modalidade,
         v.valor_contabil, v.base_calculo_icms, v.valor_icms, v.valor_icms_isentas, v.valor_icms_outras
    from tresk_fis.v_nota_saida_icms v, par
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between par.ini and par.fim and par.saida = 'S'
     and (par.uf is null or v.uf = par.uf)
     and coalesce(v.isenta_valor_contabil, 0) <> 1 and v.registro_70 = 1 and par.grf = 1
  union all
  select v.id_nota_fiscal, v.tipo_pessoa, v.cpf_cnpj, v.rg_inscricao, v.data_saida_entrada, v.uf,
         replace(coalesce(v.serie, ''), 'D', ''), v.modelo, v.especie, v.emitente, v.cod_sit, v.documento, v.cfop, v.situacao_nfe,
         '1',
         v.valor_contabil, v.base_calculo_icms, v.valor_icms, v.valor_icms_isentas, v.valor_icms_outras
    from tresk_fis.v_nota_entrada_icms v, par
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between par.ini and par.fim and par.entrada = 'S'
     and (par.uf is null or v.uf = par.uf)
     and v.registro_70 = 1 and par.grf = 1
), documentos as (
  select id_nota_fiscal, tipo_pessoa, cpf_cnpj, rg_inscricao, data, uf, serie, modelo, especie, emitente, cod_sit,
         documento, cfop, situacao_nfe, modalidade,
         sum(coalesce(valor_contabil, 0)) valor_contabil, sum(coalesce(base_calculo_icms, 0)) base,
         sum(coalesce(valor_icms, 0)) icms, sum(coalesce(valor_icms_isentas, 0)) isentas,
         sum(coalesce(valor_icms_outras, 0)) outras
    from linhas
   group by id_nota_fiscal, tipo_pessoa, cpf_cnpj, rg_inscricao, data, uf, serie, modelo, especie, emitente, cod_sit,
            documento, cfop, situacao_nfe, modalidade
), inutilizados as (
  -- the function gives the numbers; the creation date is the voiding row's
  select u.serie, u.numero,
         (select min(i.data_criacao)
            from tresk_fis.cte_inutilizacao i
           where i.codigo_empresa in (select codigo_empresa from grupo)
             and i.serie = u.serie and u.numero between i.numero_inicial and i.numero_final
             and i.data_criacao between par.ini and par.fim) data_criacao
    from par, pkg_cte.ppl_inutilizacao_cte(cast(:codigo_empresa as numeric), par.ini, par.fim, 1::numeric) u
), registros as (
  select tresk_fis.sintegra_cnpj(d.uf, d.cpf_cnpj) campo02,
         tresk_fis.sintegra_inscricao(d.uf, d.tipo_pessoa, d.rg_inscricao) campo03,
         tresk_fis.sintegra_data(d.data) campo04,
         rpad(coalesce(d.uf, ''), 2) campo05,
         lpad(coalesce(d.modelo, ''), 2, '0') campo06,
         tresk_fis.sintegra_serie_unica(d.serie) campo07,
         tresk_fis.sintegra_subserie(d.serie) campo08,
         tresk_fis.sintegra_numero(d.documento) campo09,
         lpad(trunc(d.cfop)::text, 4, '0') campo10,
         tresk_fis.sintegra_valor(d.valor_contabil, 13) campo11,
         tresk_fis.sintegra_valor(d.base, 14) campo12,
         tresk_fis.sintegra_valor(d.icms, 14) campo13,
         tresk_fis.sintegra_valor(d.isentas, 14) campo14,
         tresk_fis.sintegra_valor(d.outras, 14) campo15,
         d.modalidade campo16,
         codigo.situacao campo17,
         d.data
    from documentos d
--#include CodigosDoDocumento
  union all
  select '00000000000000', rpad(' ', 14), tresk_fis.sintegra_data(u.data_criacao), '  ', '08',
         tresk_fis.sintegra_serie_unica(u.serie), tresk_fis.sintegra_subserie(u.serie),
         lpad(left(u.numero::text, 6), 6, '0'), '0000', '0000000000000', '00000000000000', '00000000000000',
         '00000000000000', '00000000000000', '0', '4', u.data_criacao
    from inutilizados u
)
select '70' campo01, r.campo02, r.campo03, r.campo04, r.campo05, r.campo06, r.campo07, r.campo08, r.campo09,
       r.campo10, r.campo11, r.campo12, r.campo13, r.campo14, r.campo15, r.campo16, r.campo17,
       count(*) over () registro70
  from registros r
 order by r.data, r.campo07, r.campo08, r.campo09, r.campo16
