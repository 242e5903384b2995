-- Utility bills: entries by entry book date, exits by issue date (exits not for profile "B").
with docs as (
--#include ColunasEntradaC500
--#include EntradaNoLivro
   where n.tipo_documento = 0 and c.livro_fiscal = 1 and c.efd_registroc500 = 1 and n.valor_total > 0
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and case when n.data_saida_entrada > n.data_emissao then n.data_saida_entrada
              when n.data_saida_entrada < n.data_emissao then n.data_emissao
              else n.data_saida_entrada end between cast(:data_inicial as date) and cast(:data_final as date)
  union all
--#include ColunasSaidaC500
--#include SaidaNoLivro
   where n.tipo_documento = 1 and c.livro_fiscal = 1 and c.efd_registroc500 = 1 and n.valor_total > 0
     and coalesce(cast(:perfil as text), ' ') <> 'B'
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
)
--#include SelecaoC500
       cast(d.tipo_documento as text) ind_oper, cast(d.emitente as text) ind_emit,
       cast(d.id_entidade_dest as text) cod_part,
       case when trim(d.modelo) in ('06', '28') then trim(d.modelo) else '06' end cod_mod,
       case when d.situacao = 'C' then '02' when d.situacao = 'G' and d.emitente = 0 then '04'
            when d.finalidade_emissao = 2 then '06' else '00' end cod_sit,
       substr(d.serie, 1, 3) ser,
       substr(cast(d.numero_documento as text), 1, 9) num_doc,
       to_char(d.data_emissao, 'DDMMYYYY') dt_doc,
       to_char(d.data_livro, 'DDMMYYYY') dt_e_s,
       replace(to_char(trunc(d.valor_total, 2), 'FM9999999999999990.00'), '.', ',') vl_doc,
       replace(to_char(trunc(d.valor_desconto, 2), 'FM9999999999999990.00'), '.', ',') vl_desc,
       replace(to_char(trunc(d.valor_total, 2), 'FM9999999999999990.00'), '.', ',') vl_forn,
       '0' vl_serv_nt, '0' vl_terc,
       replace(to_char(trunc(d.despesas_acessorias, 2), 'FM9999999999999990.00'), '.', ',') vl_da,
       replace(to_char(trunc(d.base_calculo_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(d.valor_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       '0' vl_bc_icms_st, '0' vl_icms_st,
--#include InformacaoC500
       replace(to_char(trunc(d.valor_pis, 2), 'FM9999999999999990.00'), '.', ',') vl_pis,
       replace(to_char(trunc(d.valor_cofins, 2), 'FM9999999999999990.00'), '.', ',') vl_cofins,
       d.id_nota_fiscal
  from docs d