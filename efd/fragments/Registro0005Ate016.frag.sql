-- Record 0005 of layouts 005 to 013 and 016: the company data.
select /*PRG# 8819*/ '0005' reg,
--#include Fantasia0005
       coalesce(to_char(cast(nullif(tresk.so_numero(replace(e.cep, '-', '')), '') as numeric), 'FM00000000'), ' ') cep,
--#include Endereco0005
       coalesce(nullif(e.numero, ''), ' ') num,
       ' ' compl,
       e.bairro,
       coalesce(to_char(cast(nullif(tresk.so_numero(translate(e.fone, '-.() ', '')), '') as numeric), 'FM0000000000'), ' ') fone,
       coalesce(to_char(cast(nullif(tresk.so_numero(translate(e.fax, '-.() ', '')), '') as numeric), 'FM0000000000'), ' ') fax,
       coalesce(nullif(e.e_mail, ''), ' ') email
  from tresk_fis.apuracao_icms a
  join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
 where a.id_apuracao_icms = :id_apuracao_icms
