-- The declared adjustment lines of the main period: the lines entered by hand and the automatic
-- ones (credit reversals, returns of exits, presumed credits of exits and the like), every one
-- that E110 counts whatever the period's options, less what the documents' C197 carries of it (a
-- line C197 carries whole is not listed), so that E110 equals the sums of E111; and, outside the
-- table-5.2 states, the FEEF debits entered by hand. FUNDERSUL lines go to E116 only.
with linhas as (
  select i.id_apuracao_icms_item, i.codigo_ajuste, i.observacao, i.valor - coalesce(c.carregado, 0) valor,
         coalesce(i.origem, 'M') origem, coalesce(i.automatico, 0) automatico, h.descricao, h.tipo, h.estorno,
         e.uf in ('BA', 'PB', 'AL', 'GO', 'MG', 'TO', 'AC', 'AP', 'AM', 'DF', 'MT', 'PR', 'RJ', 'RS') tabela52
    from tresk_fis.apuracao_icms a
    join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
    join tresk_fis.apuracao_icms_item i on i.id_apuracao_icms = a.id_apuracao_icms
    join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
    left join (
--#include PresumidoNoC197
              ) c on c.id_apuracao_icms_item = i.id_apuracao_icms_item
   where a.id_apuracao_icms = :id_apuracao_icms
     and a.tipo = 'P'
     and h.efd_gia = 1
     and (c.carregado is null or c.carregado < i.valor)
)
select /*PRG# 8819*/ 'E111' "REG",
       l.codigo_ajuste "COD_AJ_APUR",
       case when l.origem = 'F' then btrim(l.observacao) else btrim(l.descricao) end "DESCR_COMPL_AJ",
       l.valor "VL_AJ_APUR"
  from linhas l
 where (l.origem not in ('F', 'U')
        and l.tipo in ('C', 'D', 'E'))
    or (l.origem = 'F' and l.automatico = 0 and l.tipo = 'D' and l.estorno = 0 and not l.tabela52)
 order by case when l.origem = 'F' then 5
               when l.automatico = 0 then 1
               when l.estorno = 1 then 2
               when l.tipo = 'D' then 3
               else 4 end,
          l.id_apuracao_icms_item
