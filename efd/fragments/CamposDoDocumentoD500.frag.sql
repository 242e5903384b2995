-- The operation, issuer, participant, model and situation of a communication document.
select 'D500' reg,
       cast(d.tipo_documento as text) ind_oper,
       cast(d.emitente as text) ind_emit,
       case when x.cancelado then ' ' else cast(d.cod_part as text) end cod_part,
       d.modelo cod_mod,
       d.cod_sit,
