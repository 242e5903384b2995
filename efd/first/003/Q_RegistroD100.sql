-- Transport documents of the book notes: exits by issue date, then entries by book date. The
-- first freight bill of an exit gives its CT-e key (layout 003). The document and service amounts
-- are obligatory: a note registered without its total declares 0,00.
with d as (
  select 0 parte, '1' ind_oper, '0' ind_emit, cl.id_entidade cod_part, m.codigo modelo,
         s.situacao, coalesce(c.nota_complemento, 0) nota_complemento, s.serie, s.nota_saida numero,
         s.data_emissao, s.data_saida dt_a_p, s.valor_total, s.desconto_valor vl_desc,
         tresk_fis.base_icms(s.sequencial_nota_saida) vl_bc_icms, tresk_fis.valor_icms(s.sequencial_nota_saida) vl_icms,
         (select sum(t.base_calculo) from tresk_fis.tributacao_saida t
           where t.sequencial_nota_saida = s.sequencial_nota_saida
             and t.codigo_tipo_imposto = 1 and t.codigo_tipo_tributacao <> 1) vl_nt,
         case when cast(:cod_ver as text) <> '002' and coalesce(s.situacao, ' ') not in ('C', 'G') and f.id_frete_ctrc is not null
              then tresk_nfe.chave_acesso_cte(cast(tresk.codigo_uf_ibge(e.uf) as text), f.data_emissao, f.codigo_empresa, 57,
                                              f.serie, f.numero_ctrc, f.id_frete_ctrc) end chv_cte,
         s.sequencial_nota_saida, cast(null as numeric) sequencial_nota_entrada
--#include SaidasD100
  union all
  select 1, '0', '1', fo.id_entidade, m.codigo,
         n.situacao, coalesce(c.nota_complemento, 0), n.serie, n.nota_entrada,
         n.data_emissao, greatest(n.data_entrada, n.data_emissao), n.valor_total, n.descontos,
--#include EntradasD100
   where c.efd_registrod100 = 1 and c.livro_fiscal = 1
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_livro between cast(:data_inicial as date) and cast(:data_final as date)
)
select /*PRG# 8424*/ 'D100' reg,
       d.ind_oper,
       d.ind_emit,
       cast(d.cod_part as text) cod_part,
       case when trim(d.modelo) in ('07', '08', '8B', '09', '10', '11', '26', '27', '57') then trim(d.modelo)
            else '08' end cod_mod,
       case when d.situacao = 'C' then '02'
            when d.situacao = 'G' then '04'
            when d.nota_complemento = 1 then '06'
            else '00' end cod_sit,
       substr(trim(d.serie), 1, 3) ser,
       substr(cast(d.numero as text), 1, 9) num_doc,
       d.chv_cte,
       to_char(d.data_emissao, 'DDMMYYYY') dt_doc,
       to_char(d.dt_a_p, 'DDMMYYYY') dt_a_p,
       case when nullif(d.chv_cte, '') is not null then '0' end tp_cte,
       replace(to_char(trunc(coalesce(d.valor_total, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_doc,
       replace(to_char(trunc(d.vl_desc, 2), 'FM9999999999999990.00'), '.', ',') vl_desc,
       '9' ind_frt,
       replace(to_char(trunc(coalesce(d.valor_total, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_serv,
       replace(to_char(trunc(d.vl_bc_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(d.vl_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(trunc(d.vl_nt, 2), 'FM9999999999999990.00'), '.', ',') vl_nt,
       d.sequencial_nota_saida,
       d.sequencial_nota_entrada
  from d
 order by d.parte, d.data_emissao, d.numero, d.sequencial_nota_saida, d.sequencial_nota_entrada
