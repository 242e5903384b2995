-- The declared adjustment lines of the main period, in five selections: the lines entered by
-- hand; the automatic ones the period's options ask for (returns of exits as credit reversals
-- or as debits, presumed credits of exits); and, outside the table-5.2 states, the FEEF debits
-- entered by hand. FUNDERSUL lines go to E116 only.
with linhas as (
  select i.id_apuracao_icms_item, i.codigo_ajuste, i.observacao, i.valor, coalesce(i.origem, 'M') origem,
         coalesce(i.automatico, 0) automatico, h.descricao, h.tipo, h.estorno,
         coalesce(a.devolucao_saida_e111, 0) dev_e111, coalesce(a.devolucao_saida_credito_e110, 0) dev_e110,
         coalesce(a.saida_registro_e111, 0) saida_e111,
         e.uf in ('BA', 'PB', 'AL', 'GO', 'MG', 'TO', 'AC', 'AP', 'AM', 'DF', 'MT', 'PR', 'RJ', 'RS') tabela52
    from tresk_fis.apuracao_icms a
    join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
    join tresk_fis.apuracao_icms_item i on i.id_apuracao_icms = a.id_apuracao_icms
    join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
   where a.id_apuracao_icms = :id_apuracao_icms
     and a.tipo = 'P'
     and h.efd_gia = 1
)
select /*PRG# 8819*/ 'E111' "REG",
       l.codigo_ajuste "COD_AJ_APUR",
       case when l.origem = 'F' then btrim(l.observacao) else btrim(l.descricao) end "DESCR_COMPL_AJ",
       l.valor "VL_AJ_APUR"
  from linhas l
 where (l.origem not in ('F', 'U')
        and (   (l.automatico = 0 and l.tipo in ('C', 'D', 'E'))
             or (l.automatico = 1 and l.dev_e111 = 1 and l.dev_e110 = 1 and l.estorno = 1 and l.tipo = 'C')
             or (l.automatico = 1 and l.dev_e111 = 1 and l.dev_e110 = 0 and l.estorno = 0 and l.tipo = 'D')
             or (l.automatico = 1 and l.saida_e111 = 1 and l.estorno = 0 and l.tipo = 'C')))
    or (l.origem = 'F' and l.automatico = 0 and l.tipo = 'D' and l.estorno = 0 and not l.tabela52)
 order by case when l.origem = 'F' then 5
               when l.automatico = 0 then 1
               when l.estorno = 1 then 2
               when l.tipo = 'D' then 3
               else 4 end,
          l.id_apuracao_icms_item
