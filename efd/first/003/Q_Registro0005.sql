select /*PRG# 8424*/ '0005' reg,
       e.nome_fantasia fantasia,
       trim(to_char(cast(nullif(tresk.so_numero(replace(e.cep, '-', '')), '') as numeric), '00000000')) cep,
       e.endereco "end",
       e.numero num,
       e.bairro,
       trim(to_char(cast(nullif(translate(e.fone, '-.() ', ''), '') as numeric), '0000000000')) fone,
       trim(to_char(cast(nullif(translate(e.fax, '-.() ', ''), '') as numeric), '0000000000')) fax,
       e.e_mail email
  from tresk_fis.empresa e
 where e.codigo_empresa = :codigo_empresa
