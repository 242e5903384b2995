-- Volumes and transport of a model 01 or 04 exit. A carrier that carries its own goods (the
-- recipient's CNPJ is the company's) names no participant.
select distinct 'C160' reg,
       case when x.proprio then ' ' else coalesce(cast(x.id_entidade as text), ' ') end cod_part,
       coalesce(nullif(trim(x.placa), ''), ' ') veic_id,
--#include QuantidadeVolumesC160
       coalesce(replace(to_char(trunc(x.peso_bruto, 2), 'FM9999999999999990.00'), '.', ','), ' ') peso_brt,
       coalesce(replace(to_char(trunc(x.peso_liquido, 2), 'FM9999999999999990.00'), '.', ','), ' ') peso_liq,
       coalesce(nullif(trim(x.uf_placa), ''), ' ') uf_id,
       case when x.proprio then 0 else x.id_entidade end codigo_participante
  from (select s.*,
               coalesce(s.ramo_atividade = 'TRAN'
                        and translate(s.cpf_cnpj, '.-/', '') = translate(s.cnpj_empresa, '.-/', ''), false) proprio
          from tresk_fis.v_nota_saida_icms s
         where s.id_nota_fiscal = :ID_NOTA_FISCAL
--#include SituacoesC160
