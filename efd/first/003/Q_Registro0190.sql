-- The units of the items of the period's documents and of the inventory (key 11).
with unidades as (
  select trim(i.unidade_medida) unid
    from tresk_nfe.nota_fiscal n
    join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
    join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
   where n.tipo_documento = 0 and c.livro_fiscal = 1 and c.efd_registro0190 = 1 and c.efd_registroc100 = 1
     and c.efd_registroc170 = 1
     and coalesce(n.situacao, ' ') not in ('C', 'G')
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_saida_entrada is not null
     and case when n.data_saida_entrada >= n.data_emissao then n.data_saida_entrada else n.data_emissao end
         between cast(:data_inicial as date) and cast(:data_final as date)
  union
  select trim(i.unidade_medida)
    from tresk_nfe.nota_fiscal n
    join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
    left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = c.id_modelo_documento_efd
   where n.tipo_documento = 1 and c.livro_fiscal = 1 and c.efd_registro0190 = 1 and c.efd_registroc100 = 1
     and c.efd_registroc170 = 1
     and coalesce(n.situacao, ' ') not in ('C', 'G')
     and (case when trim(m.codigo) in ('01', '1B', '04', '55') then trim(m.codigo) else '55' end <> '55'
          or n.emitente = 1)
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
  union
  select trim(k.caracter) from tresk.clausula_in k where k.chave = 11
)
select /*PRG# 8424*/ '0190' reg, x.unid, x.descr
  from (select distinct u.unid, coalesce(m.descricao, u.unid) descr
          from unidades u
          left join tresk_mat.unidade_medida m on trim(m.codigo_unidade_medida) = u.unid
         where u.unid is not null) x
 order by x.unid collate "C"
