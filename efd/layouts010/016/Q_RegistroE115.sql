-- Informative FEEF and FUNDERSUL lines, for the companies of the states whose table 5.2 is
-- published.
select 'E115' reg,
       i.codigo_ajuste cod_inf_adic,
       i.valor vl_inf_adic,
       case when i.origem = 'F' then btrim(i.observacao) else btrim(h.descricao) end descr_compl_aj
  from tresk_fis.apuracao_icms a
  join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
  join tresk_fis.apuracao_icms_item i on i.id_apuracao_icms = a.id_apuracao_icms
  join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
 where a.id_apuracao_icms = :ID_APURACAO_ICMS
   and a.tipo = 'P'
   and e.uf in ('BA', 'PB', 'AL', 'GO', 'MG', 'TO', 'AC', 'AP', 'AM', 'DF', 'MT', 'PR', 'RJ', 'RS')
   and i.origem in ('F', 'U')
   and h.estorno = 0
   and h.efd_gia = 1
 order by i.id_apuracao_icms_item
