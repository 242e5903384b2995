-- Record 51, IPI totals per document and CFOP, of the items the IPI is levied on: a taxed IPI
-- situation (00 entry with credit, 50 taxed exit) or an IPI base or value; the mere presence of
-- an IPI situation code (exempt, not taxed, suspended) does not list an item. In GRF mode only
-- the GRF entries count. The situation is the document's record 50's.
with par as (
  select cast(:data_inicial as date) ini, cast(:data_final as date) fim, nullif(cast(:uf as text), '') uf,
         cast(:saida as text) saida, cast(:entrada as text) entrada, cast(:registro_88_grf as integer) grf
),
--#include GrupoDaEmpresa
, linhas as (
  select v.tipo_pessoa, v.cpf_cnpj, v.rg_inscricao, v.data_emissao data, v.uf, v.serie, v.documento, v.cfop,
         v.situacao_nfe, v.modelo, v.especie, v.emitente, v.cod_sit,
         v.valor_contabil, v.vlr_ipi_item, v.valor_ipi_isentas, v.valor_ipi_outras
    from tresk_fis.v_nota_saida_icms v, par
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between par.ini and par.fim and par.saida = 'S'
     and (par.uf is null or v.uf = par.uf)
     and coalesce(v.isenta_valor_contabil, 0) <> 1
     and
--#include ItemDoRegistro51
  union all
  select v.tipo_pessoa, v.cpf_cnpj, v.rg_inscricao, v.data_saida_entrada, v.uf, v.serie, v.documento, v.cfop,
         v.situacao_nfe, v.modelo, v.especie, v.emitente, v.cod_sit,
         v.valor_contabil, v.vlr_ipi_item, v.valor_ipi_isentas, v.valor_ipi_outras
    from tresk_fis.v_nota_entrada_icms v, par
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between par.ini and par.fim and par.entrada = 'S'
     and (par.uf is null or v.uf = par.uf)
     and
--#include ItemDoRegistro51
     and (par.grf <> 1 or v.registro_88_grf = 1)
), documentos as (
  select tipo_pessoa, cpf_cnpj, rg_inscricao, data, uf, serie, documento, cfop, situacao_nfe, modelo, especie,
         emitente, cod_sit, sum(coalesce(valor_contabil, 0)) valor_contabil, sum(coalesce(vlr_ipi_item, 0)) ipi,
         sum(coalesce(valor_ipi_isentas, 0)) isentas, sum(coalesce(valor_ipi_outras, 0)) outras
    from linhas
   group by tipo_pessoa, cpf_cnpj, rg_inscricao, data, uf, serie, documento, cfop, situacao_nfe, modelo, especie,
            emitente, cod_sit
)
select '51' campo01,
       tresk_fis.sintegra_cnpj(d.uf, d.cpf_cnpj) campo02,
       rpad(coalesce(tresk.retira_espacos_enter(
              tresk_fis.sintegra_inscricao_texto(d.uf, d.tipo_pessoa, d.rg_inscricao)), ''), 14) campo03,
       tresk_fis.sintegra_data(d.data) campo04,
       rpad(coalesce(d.uf, ''), 2) campo05,
       tresk_fis.sintegra_serie(d.serie) campo06,
       tresk_fis.sintegra_numero(d.documento) campo07,
       lpad(trunc(d.cfop)::text, 4, '0') campo08,
       tresk_fis.sintegra_valor(abs(d.valor_contabil), 13) campo09,
       tresk_fis.sintegra_valor(d.ipi, 13) campo10,
       tresk_fis.sintegra_valor(d.isentas, 13) campo11,
       tresk_fis.sintegra_valor(d.outras, 13) campo12,
       rpad(' ', 20) campo13,
       codigo.situacao campo14,
       count(*) over () registro51
  from documentos d
--#include CodigosDoDocumento
 order by d.data, d.cfop
