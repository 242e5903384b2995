-- Record E115: the informative fund lines of the period, for the states whose table 5.2 is published
select 'E115' reg,
       i.codigo_ajuste cod_inf_adic,
       i.valor vl_inf_adic,
       coalesce(nullif(case when o.origem = 'F' then btrim(regexp_replace(i.observacao, E'[\r\n]+', ' ', 'g'))
                            else btrim(h.descricao) end, ''), ' ') descr_compl_aj
--#include ItensDaApuracao
 where a.id_apuracao_icms = :ID_APURACAO_ICMS
   and a.tipo = 'P'
   and e.uf in ('BA', 'PB', 'AL', 'GO', 'MG', 'TO', 'AC', 'AP', 'AM', 'DF', 'MT', 'PR', 'RJ', 'RS')
