-- The carrier of an own exit: empty participant when the company carries itself.
select /*PRG# 8819*/ 'C160' reg,
       case when (translate(n.cnpj_cpf_dest, '.-/', '') = translate(e.cgc, '.-/', '') and e.ramo_atividade = 'TRAN')
                 or (nullif(n.cnpj_cpf_dest, '') is null and coalesce(e.ramo_atividade, ' ') <> 'TRAN') then null
            else cast(n.id_entidade_dest as text) end cod_part,
       n.placa veic_id,
       n.quantidade_volumes qtd_vol,
--#include VolumesC160
