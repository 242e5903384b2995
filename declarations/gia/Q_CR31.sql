-- CR 31, export registrations of the period's exit notes shipped in export containers: the
-- product's, else the container's, else the invoice's registration number, its digits (of the
-- part before the first letters when it carries letters).
--#include GrupoDaEmpresa
, notas as (
  select ns.sequencial_pedido
    from tresk_mat.nota_saida ns
   where ns.codigo_empresa in (select codigo_empresa from grupo)
     and coalesce(ns.situacao, ' ') not in ('C', 'R')
     and ns.data_emissao between :data_inicial and :data_final
), conteineres as (
  -- the containers of the notes' orders, each reached by its own key: through a product row
  -- that names the order, or, when none of its product rows names an order, the container's own
  select c.id_container, c.id_invoice, c.situacao, c.numero_re re_container, cp.numero_re re_produto
    from notas n
    join tresk_ven.container_produto cp on cp.sequencial_pedido = n.sequencial_pedido
    join tresk_ven.container c on c.id_container = cp.id_container
  union all
  select c.id_container, c.id_invoice, c.situacao, c.numero_re, null
    from notas n
    join tresk_ven.container c on c.sequencial_pedido = n.sequencial_pedido
   where not exists (select 1 from tresk_ven.container_produto x
                      where x.id_container = c.id_container and x.sequencial_pedido is not null)
), registros as (
  select coalesce(k.re_produto, k.re_container, i.numero_re) numero_re
    from conteineres k
    join tresk_ven.invoice i on i.id_invoice = k.id_invoice
    join tresk_ven.ordem_venda o on o.id_ordem_venda = i.id_ordem_venda
    join tresk_fin.indice ix on ix.codigo_indice = o.codigo_indice
    join tresk_fis.empresa e on e.codigo_empresa = i.codigo_empresa
   where k.situacao is distinct from 'C' and k.situacao is distinct from 'D'
), limpos as (
  select r.numero_re,
         upper(replace(replace(replace(r.numero_re, '/', ''), '-', ''), '.', '')) limpo
    from registros r
), digitos as (
  select case when tresk.so_caracter(l.limpo) is null then tresk.so_numero(l.limpo)
              when strpos(upper(l.numero_re), tresk.so_caracter(l.limpo)) = 0 then null
              else tresk.so_numero(left(l.numero_re, strpos(upper(l.numero_re), tresk.so_caracter(l.limpo)) - 1))
         end re
    from limpos l
)
select distinct '31' cr, lpad(coalesce(d.re, ''), 15, '0') re
  from digitos d
