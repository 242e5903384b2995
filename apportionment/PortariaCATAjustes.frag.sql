    from (select * from efd union all select * from gia) x
   group by x.codigo_empresa, x.id_nota_fiscal, x.documento, x.serie, x.data_saida_entrada, x.cst_icms, x.cfop,
            x.aliquota_icms, x.valor_contabil
)
select l.*, p.portaria_cat, sum(p.portaria_cat) over () exite_c197_d197,
       case when p.portaria_cat > 0 then 'Sim' else 'Não' end divergencia_portaria_cat,
       -- the line's place in the order of the lines (company, CST, CFOP, document, then the rest
       -- of the grouping, so that no two tie): the key the grids fetch them by, page by page,
       -- never null as the grouping's own columns may be
       row_number() over (order by l.codigo_empresa, l.cst_icms, l.cfop, l.id_nota_fiscal, l.aliquota_icms,
                                   l.valor_contabil, l.documento, l.serie, l.data_saida_entrada) linha
  from linhas l
  cross join lateral (select count(*) portaria_cat
                        from tresk_nfe.nota_fiscal_ajuste a
                       where a.id_nota_fiscal = l.id_nota_fiscal
                         and a.cfop = cast(l.cfop as numeric)
                         and a.cst = cast(l.cst_icms as numeric)) p
 order by linha
