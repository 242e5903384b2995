-- The unwritten state and date of the document.
       t.uf,
       case when t.cancelado then null else t.data_emissao end data_documento,
