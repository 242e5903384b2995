select /*PRG#2133*/ e.id_entidade as "ID Entidade", e.codigo_entidade as "Código Entidade",
       e.nome as "Razão Social", e.fantasia as "Nome Fantasia"
  from tresk_ven.entidade e
