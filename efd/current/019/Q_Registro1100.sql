-- Export invoices of the period, dated by the bill of lading or by the endorsement of the
-- export declaration as the period says, of which at least one container holds a finished
-- order invoiced by a valid exit document of the company group.
with grupo as (
  select g.codigo_empresa
--#include JuncaoDoGrupo
   where e.codigo_empresa = :codigo_empresa
)
select '1100' reg,
       cast(i.tipo_declaracao_exp as text) ind_doc,
       i.numero_declaracao_exp nro_de,
       to_char(i.data_declaracao_exp, 'ddmmyyyy') dt_de,
       case when exists (select 1 from tresk_ven.container c
                          where c.id_invoice = i.id_invoice and c.exportacao_indireta = 1)
            then '1' else '0' end nat_exp,
       case when i.tipo_declaracao_exp = 0 then coalesce(substr(tresk.so_numero(i.numero_re), 1, 12), ' ') else ' ' end nro_re,
       case when i.tipo_declaracao_exp = 0 then coalesce(to_char(i.data_bl, 'ddmmyyyy'), ' ') else ' ' end dt_re,
       i.numero_bl chc_emb,
       to_char(i.data_bl, 'ddmmyyyy') dt_chc,
       to_char(i.data_averbacao_sd, 'ddmmyyyy') dt_avb,
       '10' tp_chc,
       coalesce(lpad(cast(p.codigo_siscomex as text), 3, '0'), substr(cast(p.codigo_bacen as text), 1, 3)) pais,
       i.id_invoice
  from tresk_ven.invoice i
  join tresk_ven.ordem_venda o on o.id_ordem_venda = i.id_ordem_venda
  left join tresk_fis.pais p on p.id_pais = o.pais_destino
  join tresk_fis.apuracao_icms a on a.id_apuracao_icms = :id_apuracao_icms
 where ((a.utiliza_data_averbacao_1100 = 0 and i.data_bl between :data_inicial and :data_final)
        or (a.utiliza_data_averbacao_1100 = 1 and i.data_averbacao_sd between :data_inicial and :data_final))
   and exists (select 1
                 from tresk_ven.container c
                 join tresk_ven.pedido pe on pe.sequencial_pedido = c.sequencial_pedido and pe.situacao = 'F'
                 join tresk_mat.nota_saida ns on ns.sequencial_pedido = pe.sequencial_pedido
                 join tresk_fis.v_nota_saida_icms v on v.sequencial_nota_saida = ns.sequencial_nota_saida
                where c.id_invoice = i.id_invoice
                  and v.codigo_empresa in (select codigo_empresa from grupo)
                  and v.cod_sit not in ('02', '03', '04', '05'))
 order by i.data_bl, i.id_invoice
