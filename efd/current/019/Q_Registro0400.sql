-- The operation natures (CFOPs) of the period's document items, from the run's groups of the
-- period's items (Q_ItensEntradasDoPeriodo, Q_ItensSaidasDoPeriodo).
with cfops as (
  select v.cfop
    from pg_temp.efd_itens_entradas v
   where v.cod_sit not in ('02', '03', '04', '05')
     and v.registro_efd in ('C100', 'C400', 'C500', 'D500')
     and v.geraregistroitem = 1
  union
  select v.cfop
    from pg_temp.efd_itens_saidas v
   where v.cod_sit not in ('02', '03', '04', '05')
     and v.registro_efd in ('C100', 'C500', 'D100', 'D500')
     and v.geraregistroitem = 1
)
select '0400' reg,
       lpad(cast(n.codigo_natureza_operacao as text), 4, '0') cod_nat,
       n.nome descr_nat
  from tresk_mat.natureza_operacao n
 where n.codigo_natureza_operacao in (select cfop from cfops)
 order by 2
