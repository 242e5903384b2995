-- C100 of layouts 003 and 004: the entries of the chosen companies in the period's book dates.
   where n.tipo_documento = 0 and c.livro_fiscal = 1 and c.efd_registroc100 = 1
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and case when n.data_saida_entrada > n.data_emissao then n.data_saida_entrada
              when n.data_saida_entrada < n.data_emissao then n.data_emissao
              else n.data_saida_entrada end between cast(:data_inicial as date) and cast(:data_final as date)
  union all
