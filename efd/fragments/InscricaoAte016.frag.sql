-- The inconsistency report of the run: the rows behind keys 7, 8, 9, 12 and (from 011) 16, each listed
-- thing once per source row, counted per group. A section's rows come together.
with
--#include GrupoInscricao
secoes as (
--#include EntidadesInscricao
   where e.id_entidade in (select k.numero from tresk.clausula_in k where k.chave = 7)
--#include MateriaisInscricao
   where m.codigo_material in (select k.numero from tresk.clausula_in k where k.chave = 8)
  union all
  select * from (
    select distinct 'Inconsistências NCM', 'Código', 'Nome', ' ', ' ', cast(i.codigo_material as text), i.descricao, '', ' '
      from tresk_nfe.item_nota i
      join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = i.id_nota_fiscal
      join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
     where i.descricao in (select k.caracter from tresk.clausula_in k where k.chave = 9)
       and n.codigo_empresa
--#include EmpresasDoArquivo
       and greatest(n.data_saida_entrada, n.data_emissao) between :data_inicial and :data_final
       and n.tipo_documento = 0
       and c.efd_registro0200 = 1
       and nullif(to_char(cast(nullif(tresk.so_numero(tresk.retira_espacos(replace(trim(i.ncm), '.', ''))), '') as numeric),
                          'FM00000000'), '') is null) itens
  union all
  select 'Notas de Saída do Tipo ECF com Série não Parametrizada no Cadastro de Equipamento ECF', 'Número Nota Saída',
         'Serie Nota ', ' ', ' ', cast(s.nota_saida as text), cast(s.serie as text), '', ' '
    from tresk_mat.nota_saida s
   where s.sequencial_nota_saida in (select k.numero from tresk.clausula_in k where k.chave = 12)
--#include Chave16Inscricao
--#include Chave17Inscricao
--#include IntermediadoresInscricao
  -- key 19 (the 010 run, its period): the CNPJs with letters of the file, which these layouts
  -- type as numbers, and the texts that are no CNPJ; the participants of the documents of the
  -- file's own companies
  union all
  select case when c.invalido then 'CNPJ Inválido' else 'CNPJ com Letras em Campo Numérico do Leiaute' end, 'Código', 'Nome', 'CNPJ', 'Registro', cast(c.codigo as text),
         c.nome, c.cnpj, c.registro
    from tresk.clausula_in k
   cross join lateral tresk_fis.cnpjs_com_letras_efd(:codigo_empresa,
                                                     array(select e.codigo_empresa
                                                             from tresk_fis.empresa e
                                                            where e.codigo_empresa
--#include EmpresasDoArquivo
                                                          ),
                                                     :data_inicial, :data_final, k.numero) c
   where k.chave = 19
)
select /*PRG# 8819*/ s.relatorio "RELATORIO", s.coluna_codigo "COLUNA_CODIGO", s.coluna_nome "COLUNA_NOME",
--#include ContagemInscricao
--#include OrdemInscricao
