-- A C100 branch's items grouped on the document: the first columns the group only carries.
          -- Grouped on the document alone: its columns in the view all follow from it, so min()
          -- only carries them (the casts keep their declared types).
          from (select v.id_nota_fiscal,
                       min(v.tipo_documento) tipo_documento, min(v.emitente) emitente, cast(min(v.cod_part) as numeric(10,0)) cod_part,
                       min(v.modelo) modelo, cast(min(v.cod_sit) as varchar) cod_sit, min(v.serie) serie, min(v.documento) documento,
                       cast(min(v.chave_acesso) as varchar) chave_acesso, min(v.data_emissao) data_emissao,
