-- Export invoices with a container of a finished order invoiced by an exit document; the
-- declaration, the country, the dating, the companies and the documents' situation are
-- fragments that a layout may replace.
select /*PRG# 8819*/ '1100' reg,
--#include Declaracao1100
       i.numero_bl chc_emb,
       to_char(i.data_bl, 'ddmmyyyy') dt_chc,
       to_char(i.data_averbacao_sd, 'ddmmyyyy') dt_avb,
       10 tp_chc,
       coalesce(cast(p.codigo_siscomex as text), substr(cast(p.codigo_bacen as text), 1, 3)) pais,
       i.id_invoice
  from tresk_ven.invoice i
  join tresk_ven.ordem_venda o on o.id_ordem_venda = i.id_ordem_venda
--#include Pais1100
--#include Periodo1100
   and exists (select 1
                 from tresk_ven.container c
                 join tresk_ven.pedido pe on pe.sequencial_pedido = c.sequencial_pedido
                 join tresk_mat.nota_saida ns on ns.sequencial_pedido = pe.sequencial_pedido
                 join tresk_fis.v_nota_saida_icms v on v.id_nota_fiscal = ns.id_nota_fiscal
                where c.id_invoice = i.id_invoice
                  and pe.situacao = 'F'
--#include Empresas1100
--#include Notas1100
 order by i.id_invoice
