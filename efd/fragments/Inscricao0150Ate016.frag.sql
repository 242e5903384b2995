-- The participants of record 0150 (layouts 005 to 013 and 016): those of the period's documents,
-- of the entries behind the CIAP assets of the period and, where the layout collects them, the
-- entities under key 13. One row per participant code.
with documentos as (
  select 1 selecao, v.id_nota_fiscal, v.id_item_nota, v.cod_part, v.id_entidade, v.tipo_entidade, v.uf, v.origem,
--#include ColunasEntrada0150
    from tresk_fis.v_nota_entrada_icms v
--#include NotaEntrada0150
    left join tresk_fin.cliente cl on cl.id_entidade = v.id_entidade
   where v.codigo_empresa
--#include EmpresasDoArquivo
     and greatest(v.data_saida_entrada, v.data_emissao) between :data_inicial and :data_final
     and v.registro_efd in ('C100', 'C500', 'D100', 'D500')
     and v.cod_sit not in ('02', '03', '04', '05')
  -- the sources' rows are items (and their selections differ): none to drop, no sort for it
  union all
  select 2, v.id_nota_fiscal, v.id_item_nota, v.cod_part, v.id_entidade, v.tipo_entidade, v.uf, v.origem,
--#include ColunasSaida0150
    from tresk_fis.v_nota_saida_icms v
--#include NotaSaida0150
   where v.codigo_empresa
--#include EmpresasDoArquivo
     and v.data_emissao between :data_inicial and :data_final
     and v.registro_efd in ('C100', 'C500', 'D100', 'D500')
     and v.cod_sit not in ('02', '03', '04', '05')
--#include ModeloSaidas0150
),
bens as (
  select v.id_nota_fiscal, v.id_item_nota, v.cod_part, v.id_entidade, v.tipo_entidade, v.uf, v.origem, v.nome,
--#include ColunasBens0150
    from tresk_fis.bem b
    join tresk_mat.item_entrada ie on ie.sequencial_item_entrada = b.sequencial_item_entrada
    join tresk_fis.v_nota_entrada_icms v on v.id_item_nota = ie.id_item_nota
--#include NotaBens0150
    left join tresk_fin.cliente cl on cl.id_entidade = v.id_entidade
   where b.codigo_empresa
--#include EmpresasDoArquivo
--#include BaixaDoBem0150
     and exists (select 1
                   from tresk_fis.conta_corrente_ciap c
                  where c.id_bem = b.id_bem
--#include ReferenciaCiap0150
),
participantes as (
  select d.selecao, d.id_nota_fiscal ordem, d.id_item_nota,
         cast(d.cod_part as text) cod_part,
         d.id_entidade,
         substr(trim(d.nome), 1, 100) nome,
--#include PaisDocumento0150
--#include CnpjCpf0150
         case when upper(trim(d.rg_inscricao)) = 'ISENTO' then ' '
              when d.tipo_entidade = 'J' then coalesce(nullif(trim(translate(d.rg_inscricao, '.-/', '')), ''), ' ')
--#include InscricaoProdutor0150
--#include MunicipioDocumento0150
         ' ' suframa,
         coalesce(nullif(trim(e.endereco), ''), ' ') "END",
         coalesce(substr(nullif(trim(e.numero), ''), 1, 10), ' ') num,
         d.tipo_entidade tipo,
         ' ' compl,
         d.uf,
         d.origem,
         coalesce(nullif(trim(e.bairro), ''), ' ') bairro,
         d.codigo_cliente
    -- of each source, a participant's first document item: the only row of it that the choice
    -- below can take, so that the joins read a row per participant, not per item
    from (select d.*, row_number() over (partition by d.selecao, cast(d.cod_part as text)
                                         order by d.id_nota_fiscal, d.id_item_nota) primeiro
            from documentos d) d
    left join tresk_ven.entidade e on e.id_entidade = d.id_entidade
--#include JuncaoPais0150
--#include DigitosDocumento0150
   where d.cod_part is not null
     and d.primeiro = 1
  union all
  -- the assets' entries, in the form of the oldest layout, empty where the others are blank
  select 3, b.id_nota_fiscal, b.id_item_nota, cast(b.cod_part as text), b.id_entidade, substr(trim(b.nome), 1, 100),
--#include PaisBens0150
         case when tresk.tipo_participante(b.cpf_cnpj, b.tipo_entidade) = 'J' then tresk.cnpj_do_campo(b.cpf_cnpj, b.tipo_entidade) end,
         case when tresk.tipo_participante(b.cpf_cnpj, b.tipo_entidade) = 'F' then tresk.cnpj_do_campo(b.cpf_cnpj, b.tipo_entidade) end,
         case when upper(trim(b.rg_inscricao)) = 'ISENTO' then null
--#include InscricaoBens0150
--#include MunicipioBens0150
         ' ', coalesce(nullif(trim(e.endereco), ''), ' '), coalesce(substr(nullif(trim(e.numero), ''), 1, 10), ' '),
         b.tipo_entidade, ' ', b.uf, b.origem, coalesce(nullif(trim(e.bairro), ''), ' '), b.codigo_cliente
    from bens b
    left join tresk_ven.entidade e on e.id_entidade = b.id_entidade
--#include JuncaoPais0150
   where b.cod_part is not null
--#include Entidades0150
)
select /*PRG# 8819*/ '0150' reg, x.cod_part, x.id_entidade, x.nome, x.cod_pais, x.cnpj, x.cpf, x.ie, x.cod_mun, x.suframa,
       x."END", x.num, x.tipo, x.compl, x.uf, x.origem, x.bairro, x.codigo_cliente
  from (select u.*, row_number() over (partition by u.cod_part order by u.selecao, u.ordem, u.id_item_nota) primeira
          from participantes u) x
 where x.primeira = 1
 order by x.cod_part collate "C"