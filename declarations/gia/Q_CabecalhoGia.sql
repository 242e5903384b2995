-- MS record 00, the header; PREFIXO (after #FIM#) is the 18-character head every record repeats.
-- The declaration type, delivery form and substitution data come from the window.
with cab as (
  select lpad(coalesce(btrim(replace(replace(e.inscricao_estadual, '.', ''), '-', '')), ''), 9, '0') contrib_inscestad,
         to_char(cast(:data_inicial as date), 'YYYY') gia_anoref,
         case when left(cast(:forma_entrega as text), 1) = '2' then to_char(cast(:data_inicial as date), 'MM')
              else '00' end gia_mesiref,
         to_char(cast(:data_final as date), 'MM') gia_mesfref,
         left(cast(:tipo as text), 1) tipogia_codigo,
         left(cast(:tipo as text), 1) = '3' retificadora
    from tresk_fis.empresa e
   where e.codigo_empresa = :codigo_empresa
)
select c.contrib_inscestad, c.gia_anoref, c.gia_mesiref, c.gia_mesfref, c.tipogia_codigo,
       '00' gia_tiponumero,
       case when c.retificadora then left(cast(:tipo_substituta as text), 1) else '0' end gia_tipogiasubstituta,
       case when c.retificadora then cast(:ano_substituida as text) else '    ' end gia_anosubstituida,
       case when c.retificadora then cast(:mes_i_substituida as text) else '  ' end gia_mesisubstituida,
       case when c.retificadora then cast(:mes_f_substituida as text) else '  ' end gia_mesfsubstituida,
       case when c.retificadora then left(cast(:tipo_substituida as text), 1) else '0' end gia_tipogiasubstituida,
       left(cast(:forma_entrega as text), 1) gia_formaentrsubstituida,
       case when c.retificadora then cast(:ano_mudanca as text) else '    ' end gia_anomudanca,
       case when c.retificadora then cast(:mes_mudanca as text) else '  ' end gia_mesmudanca,
       case when c.retificadora then left(cast(:justificativa as text), 1) else '0' end justif_codigo,
       '#FIM#' fim,
       c.contrib_inscestad || c.gia_anoref || c.gia_mesiref || c.gia_mesfref || c.tipogia_codigo prefixo
  from cab c
