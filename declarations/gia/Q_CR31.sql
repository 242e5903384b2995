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
), registros as (
  select coalesce(cp.numero_re, c.numero_re, i.numero_re) numero_re
    from notas n
    join tresk_ven.container c on c.situacao is distinct from 'C' and c.situacao is distinct from 'D'
    left join tresk_ven.container_produto cp on cp.id_container = c.id_container
                                            and cp.sequencial_pedido = n.sequencial_pedido
    join tresk_ven.invoice i on i.id_invoice = c.id_invoice
    join tresk_ven.ordem_venda o on o.id_ordem_venda = i.id_ordem_venda
    join tresk_fin.indice ix on ix.codigo_indice = o.codigo_indice
    join tresk_fis.empresa e on e.codigo_empresa = i.codigo_empresa
   where cp.id_container_produto is not null
      or (c.sequencial_pedido = n.sequencial_pedido
          and not exists (select 1 from tresk_ven.container_produto x
                           where x.id_container = c.id_container and x.sequencial_pedido is not null))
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
