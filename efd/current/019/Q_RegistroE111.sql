-- The adjustment lines of the period that the apportionment record lists. Each line is taken
-- once, whichever of the selections (by origin, automatic kind and history group) takes it.
-- A line break in a typed observation would split the record: it becomes one blank.
-- Every automatic line that E110 counts is listed, whatever the period's options: what the
-- documents' C197 carries of a line (the exits' presumed credit) is left out of it, and a line
-- that C197 carries whole is not listed, so that E110 equals the sum of each.
select 'E111' reg,
       i.codigo_ajuste cod_aj_apur,
       coalesce(nullif(case when o.origem = 'F' then btrim(regexp_replace(i.observacao, E'[\r\n]+', ' ', 'g'))
                            else btrim(h.descricao) end, ''), ' ') descr_compl_aj,
       i.valor - coalesce(c.carregado, 0) vl_aj_apur
--#include BeneficioApuracao
--#include ItensDaApuracao
  left join (
--#include PresumidoNoC197
            ) c on c.id_apuracao_icms_item = i.id_apuracao_icms_item
 where a.id_apuracao_icms = :ID_APURACAO_ICMS
   and a.tipo = 'P'
   and h.efd_gia = 1
   and (c.carregado is null or c.carregado < i.valor)
   and (   -- lines entered by hand
           (i.automatico = 0 and h.tipo in ('C', 'D', 'E') and o.origem not in ('F', 'U', 'I'))
           -- rate difference booked in the apportionment
        or (i.automatico = 1 and i.tipo_ajuste = 'DA' and h.tipo in ('C', 'D', 'E')
            and coalesce(h.extra_apuracao, 0) = 0 and o.origem not in ('F', 'U', 'I'))
           -- improper debits, credit reversals of entries, returned sales, presumed credits and the like
        or (i.automatico = 1 and coalesce(i.tipo_ajuste, 'CP') not in ('DA', 'EG') and h.tipo in ('C', 'D', 'E')
            and o.origem not in ('F', 'U', 'I'))
           -- reversal of the ICMS on purchases of live cattle
        or (i.automatico = 1 and i.tipo_ajuste = 'EG' and h.estorno = 1 and h.tipo = 'C'
            and o.origem not in ('F', 'U', 'I'))
           -- fund lines of states without a published table 5.2 (the others go to E115)
        or (i.automatico = 0 and h.tipo = 'D' and h.estorno = 0 and o.origem = 'F'
            and coalesce(e.uf, ' ') not in ('BA', 'PB', 'AL', 'GO', 'MG', 'TO', 'AC', 'AP', 'AM', 'DF', 'MT', 'PR',
                                            'RJ', 'RS')))
 order by i.codigo_ajuste collate "C", i.id_apuracao_icms_item
