-- C100 of layouts 003 and 004: the exits' date, category and model, and the situation of every document.
         case when n.data_saida_entrada > n.data_emissao then n.data_saida_entrada
              when n.data_saida_entrada < n.data_emissao then n.data_emissao
              else n.data_saida_entrada end
    from tresk_nfe.nota_fiscal n
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
    left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = c.id_modelo_documento_efd
   where n.tipo_documento = 1 and c.livro_fiscal = 1 and c.efd_registroc100 = 1
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
),
d as (
  select docs.*,
         case when trim(modelo) in ('01', '1B', '04', '55') then trim(modelo) else '55' end cod_mod,
         case when situacao = 'C' then '02'
              when situacao = 'G' and emitente = 0 then '04'
              when finalidade_emissao = 2 then '06'
