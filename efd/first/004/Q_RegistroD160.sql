-- Sender and recipient of each freight bill of an exit transport note.
select /*PRG# 8819*/ 'D160' reg,
       cast(null as text) despacho,
       tresk.cnpj_do_campo(r.cpf_cnpj, r.tipo_entidade) cnpj_cpf_rem,
       translate(r.rg_inscricao, '.-/', '') ie_rem,
       to_char(co.codigo_municipio_ibge, 'FM0000000') cod_mun_orig,
--#include DestinatarioEFretesD160
