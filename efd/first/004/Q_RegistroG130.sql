-- The entry document that brought in the good of a G125 line; none for a write-off (BA).
select distinct /*PRG# 8819*/ 'G130' reg,
       '1' ind_emit,
       cast(f.id_entidade as text) cod_part,
       m.codigo cod_mod,
       substr(trim(ne.serie), 1, 3) ser,
       substr(cast(ne.nota_entrada as text), 1, 9) num_doc,
       nf.chave_acesso chv_nfe_cte,
       to_char(ne.data_emissao, 'DDMMYYYY') dt_doc,
       ne.sequencial_nota_entrada
  from tresk_fis.bem b
  join tresk_mat.item_entrada ie on ie.sequencial_item_entrada = b.sequencial_item_entrada
  join tresk_mat.nota_entrada ne on ne.sequencial_nota_entrada = ie.sequencial_nota_entrada
  join (select distinct id_entidade from tresk_mat.fornecedor) f on f.id_entidade = ne.id_entidade
  left join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = ne.sequencial_categoria_entrada
  left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = c.id_modelo_documento_efd
  left join tresk_nfe.nota_fiscal nf on nf.id_nota_fiscal = ne.id_nota_fiscal
 where b.id_bem = :ID_BEM
   and cast(:TIPO_MOV as text) in ('SI', 'IM', 'IA', 'MC', 'AT', 'PE', 'OT')
