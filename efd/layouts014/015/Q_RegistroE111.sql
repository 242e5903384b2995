-- The adjustment lines of the period that the apportionment record lists: the lines of credit,
-- debit and other histories that are not fund lines, and the fund debits (FEEF) of states
-- without a published table 5.2 (the others go to E115). A line break in a typed observation
-- would split the record: it becomes one blank.
select 'E111' reg,
       i.codigo_ajuste cod_aj_apur,
       coalesce(nullif(case when o.origem = 'F' then btrim(regexp_replace(i.observacao, E'[\r\n]+', ' ', 'g'))
                            else btrim(h.descricao) end, ''), ' ') descr_compl_aj,
       i.valor vl_aj_apur
--#include ItensDaApuracao
 cross join lateral (select case when h.tipo in ('C', 'D', 'E') and o.origem not in ('F', 'U') then 1
                                 when h.tipo = 'D' and h.estorno = 0 and o.origem = 'F'
                                      and coalesce(e.uf, ' ') not in ('BA', 'PB', 'AL', 'GO', 'MG', 'TO', 'AC', 'AP',
                                                                      'AM', 'DF', 'MT', 'PR', 'RJ', 'RS') then 2
                            end selecao) s
 where a.id_apuracao_icms = :ID_APURACAO_ICMS
   and a.tipo = 'P'
   and h.efd_gia = 1
   and s.selecao is not null
 order by s.selecao, i.id_apuracao_icms_item
