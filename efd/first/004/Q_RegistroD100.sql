-- Transport documents of the book notes: exits by issue date, entries by book date, then the
-- voided CT-e numbers. A cancelled, denied or voided row keeps fields 1 to 10 only. The document
-- and service amounts are obligatory: a note registered without its total declares 0,00.
with d as (
  select 0 parte, '1' ind_oper, '0' ind_emit, cl.id_entidade cod_part, m.codigo modelo,
         s.situacao, coalesce(c.nota_complemento, 0) nota_complemento, s.serie, cast(s.nota_saida as text) numero,
         s.data_emissao, s.data_saida dt_a_p, s.valor_total, s.desconto_valor vl_desc, s.tipo_frete,
         tresk_fis.base_icms(s.sequencial_nota_saida) vl_bc_icms, tresk_fis.valor_icms(s.sequencial_nota_saida) vl_icms,
         (select sum(t.base_calculo) from tresk_fis.tributacao_saida t
           where t.sequencial_nota_saida = s.sequencial_nota_saida
             and t.codigo_tipo_imposto = 1 and t.codigo_tipo_tributacao <> 1) vl_nt,
         -- the CT-e key of a model 57 exit in use; other exits a single blank
         case when trim(m.codigo) = '57'
              then case when coalesce(s.situacao, ' ') not in ('C', 'G')
                        then tresk_nfe.chave_acesso_cte(cast(tresk.codigo_uf_ibge(e.uf) as text), f.data_emissao, s.codigo_empresa,
                                                        57, f.serie, f.numero_ctrc, f.id_frete_ctrc) end
              else ' ' end chv_cte,
         s.sequencial_nota_saida, cast(null as numeric) sequencial_nota_entrada
--#include SaidasD100
  union all
  select 1, '0', cast(coalesce(nf.emitente, 1) as text), fo.id_entidade, m.codigo,
         n.situacao, coalesce(c.nota_complemento, 0), n.serie, cast(n.nota_entrada as text),
         n.data_emissao, greatest(n.data_entrada, n.data_emissao), n.valor_total, n.descontos, n.tipo_frete,
--#include EntradasD100
    left join tresk_nfe.nota_fiscal nf on nf.id_nota_fiscal = n.id_nota_fiscal
   where c.efd_registrod100 = 1 and c.livro_fiscal = 1
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_livro between cast(:data_inicial as date) and cast(:data_final as date)
),
x as (
  select d.*,
         case when trim(d.modelo) in ('07', '08', '8B', '09', '10', '11', '26', '27', '57') then trim(d.modelo)
              else '08' end cod_mod,
         case when d.situacao = 'C' then '02'
              when d.situacao = 'G' then '04'
              when d.nota_complemento = 1 then '06'
              else '00' end cod_sit
    from d
)
select /*PRG# 8819*/ 'D100' reg,
       x.ind_oper,
       x.ind_emit,
       case when x.cod_sit not in ('02', '03', '04', '05') then cast(x.cod_part as text) end cod_part,
       x.cod_mod,
       x.cod_sit,
       substr(trim(x.serie), 1, 3) ser,
       substr(x.numero, 1, 9) num_doc,
       x.chv_cte,
       case when x.cod_sit not in ('02', '03', '04', '05') then to_char(x.data_emissao, 'DDMMYYYY') end dt_doc,
       case when x.cod_sit not in ('02', '03', '04', '05') then to_char(x.dt_a_p, 'DDMMYYYY') end dt_a_p,
       case when x.cod_sit not in ('02', '03', '04', '05') and x.chv_cte is not null then '0' end tp_cte,
       case when x.cod_sit not in ('02', '03', '04', '05')
            then replace(to_char(trunc(coalesce(x.valor_total, 0), 2), 'FM9999999999999990.00'), '.', ',') end vl_doc,
       case when x.cod_sit not in ('02', '03', '04', '05')
            then replace(to_char(trunc(x.vl_desc, 2), 'FM9999999999999990.00'), '.', ',') end vl_desc,
       -- freight paid by the issuer (CIF) or by the recipient (FOB); otherwise none
       case when x.cod_sit not in ('02', '03', '04', '05')
            then case upper(trim(x.tipo_frete)) when 'C' then '1' when 'F' then '2' else '9' end end ind_frt,
       case when x.cod_sit not in ('02', '03', '04', '05')
            then replace(to_char(trunc(coalesce(x.valor_total, 0), 2), 'FM9999999999999990.00'), '.', ',') end vl_serv,
       case when x.cod_sit not in ('02', '03', '04', '05')
            then replace(to_char(trunc(x.vl_bc_icms, 2), 'FM9999999999999990.00'), '.', ',') end vl_bc_icms,
       case when x.cod_sit not in ('02', '03', '04', '05')
            then replace(to_char(trunc(x.vl_icms, 2), 'FM9999999999999990.00'), '.', ',') end vl_icms,
       case when x.cod_sit not in ('02', '03', '04', '05')
            then replace(to_char(trunc(x.vl_nt, 2), 'FM9999999999999990.00'), '.', ',') end vl_nt,
       x.sequencial_nota_saida,
       x.sequencial_nota_entrada,
       x.parte
  from x
union all
select 'D100', '1', '0', null, '57', '05', substr(trim(u.serie), 1, 3), substr(cast(u.numero as text), 1, 9), null,
       null, null, null, null, null, null, null, null, null, null, null, null, 2
  from pkg_inutilizacao_cte.ppl_inutilizacao_cte(:data_inicial, :data_final) u
 where u.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
 order by parte, num_doc, sequencial_nota_saida, sequencial_nota_entrada
