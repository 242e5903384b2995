-- The voided NF-e numbers of the company: its series parameters decide the operation.
-- voided NF-e numbers of the company (its series parameters decide the operation)
select 'C100', cast(coalesce(u.indicador_operacao,
                             case when u.serie in (p.serie, p.serie_devolucao_entrada, p.serie_dev_materia_prima, p.serie_nfse) then 1
                                  when u.serie in (p.serie_materia_prima, p.serie_devolucao_saida) then 0
                                  else 1 end) as text),
