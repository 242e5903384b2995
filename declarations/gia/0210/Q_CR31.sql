-- CR 31 of the 02.10 variant: the export declarations of the invoices whose reference date (bill
-- of lading, or endorsement when the period uses it) lies in the period and whose containers
-- hold an invoiced order with a valid exit note of the company group.
--#include GrupoDaEmpresa
, periodo as (
  select coalesce(a.utiliza_data_averbacao_1100, 0) averbacao
    from tresk_fis.apuracao_icms a
   where a.id_apuracao_icms = :id_apuracao_icms
), invoices as (
  select i.id_invoice, i.numero_declaracao_exp
    from tresk_ven.invoice i
    join tresk_ven.ordem_venda o on o.id_ordem_venda = i.id_ordem_venda
    join periodo p on true
   where case when p.averbacao = 1 then i.data_averbacao_sd else i.data_bl end
         between :data_inicial and :data_final
     and exists (select 1
                   from tresk_ven.container c
                   join tresk_ven.pedido pd on pd.sequencial_pedido = c.sequencial_pedido and pd.situacao = 'F'
                   join tresk_mat.nota_saida ns on ns.sequencial_pedido = pd.sequencial_pedido
                   join tresk_fis.v_nota_saida_icms v on v.id_nota_fiscal = ns.id_nota_fiscal
                  where c.id_invoice = i.id_invoice
                    and v.codigo_empresa in (select codigo_empresa from grupo)
                    and v.cod_sit not in ('02', '03', '04', '05'))
)
select distinct '31' cr,
       lpad(coalesce(tresk.so_numero(coalesce(i.numero_declaracao_exp, '0')), ''), 15, '0') re,
       '#FIM#' fim,
       tresk.so_numero(coalesce(i.numero_declaracao_exp, '0')) collate "C" digitos
  from invoices i
 order by digitos
