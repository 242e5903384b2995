-- The inconsistency report of the generation: the rows of the run's keys 7, 8, 9, 12, 16, 17, 18 and 19,
-- (from 016 on) the coupons whose intermediary has no entity and the agencies of the 1601 receipts
-- without a valid CNPJ. Equal rows are counted; a section's rows stay together under the code caption.
with grupo as (
--#include EmpresasDoGrupo
),
--#include Intermediadores
secoes as (
  select 'Inconsistências Inscrição Estadual' relatorio, 'Código' coluna_codigo, 'Nome' coluna_nome,
         'Inscrição' coluna_detalhe, 'UF' coluna_uf,
         cast(e.codigo_entidade as numeric) codigo, cast(e.nome as text) nome,
         cast(e.rg_inscricao as text) rg_inscricao, cast(e.uf as text) uf
    from tresk_ven.entidade e
   where e.id_entidade in (select k.numero from tresk.clausula_in k where k.chave = 7)
  union all
  select 'Inconsistências NCM', 'Código', 'Nome', ' ', ' ', m.codigo_material, m.nome, ' ', ' '
    from tresk_mat.material m
   where m.codigo_material in (select k.numero from tresk.clausula_in k where k.chave = 8)
  union all
  select distinct 'Inconsistências NCM', 'Código', 'Nome', ' ', ' ', i.codigo_material, i.descricao, ' ', ' '
    from tresk_nfe.item_nota i
    join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = i.id_nota_fiscal
    join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
   where i.descricao in (select k.caracter from tresk.clausula_in k where k.chave = 9)
     -- without a listed description the period's items are left unread
     and exists (select 1 from tresk.clausula_in k where k.chave = 9)
     and n.tipo_documento = 0
     and n.codigo_empresa in (select codigo_empresa from grupo)
     and greatest(coalesce(n.data_saida_entrada, n.data_emissao), n.data_emissao) between :data_inicial and :data_final
     and c.efd_registro0200 = 1
     and tresk.so_numero(i.ncm) is null
  union all
  select 'Notas de Saída do Tipo ECF com Série não Parametrizada no Cadastro de Equipamento ECF', 'Número Nota Saída',
         'Serie Nota ', ' ', ' ', s.nota_saida, s.serie, ' ', ' '
    from tresk_mat.nota_saida s
   where s.sequencial_nota_saida in (select k.numero from tresk.clausula_in k where k.chave = 12)
  union all
  select 'Notas de Entrada com Diferencial de Alíquota aonde na Categoria não está Parametrizado o Código de Ajuste',
         'Nota Entrada', 'Serie Nota', 'Categoria Entrada', ' ', n.nota_entrada, n.serie,
         cast(n.sequencial_categoria_entrada as text), ' '
    from tresk_mat.nota_entrada n
   where n.sequencial_nota_entrada in (select k.numero from tresk.clausula_in k where k.chave = 16)
  union all
  -- key 17 (block 1): indirect exports whose product code is no number, so without 1110 lines
  select 'Exportação Indireta com Código de Produto não Numérico (Registro 1110)', 'Nota Saída', 'Produto', ' ', ' ',
         k.numero, k.caracter, ' ', ' '
    from tresk.clausula_in k
   where k.chave = 17
  union all
  -- key 18 (block C): fiscal-printer coupons whose number no COO comparison can place
  select 'Cupom Fiscal com Número não Numérico em Dia de mais de uma Redução Z (Registros C410, C460 e C490)',
         'Nota Saída', 'Número do Cupom', ' ', ' ', k.numero, k.caracter, ' ', ' '
    from tresk.clausula_in k
   where k.chave = 18
--#include SecoesIntermediadores
  union all
  -- key 19 (the run's period; "L" where the layout takes letters, "C" where it writes the
  -- coupons' buyers in C800): the CNPJs of the file that its fields refuse, those with letters
  -- where they are numbers and the texts that are no CNPJ; the participants of the documents of
  -- the companies it declares
  select case when c.invalido then 'CNPJ Inválido' else 'CNPJ com Letras em Campo Numérico do Leiaute' end, 'Código', 'Nome', 'CNPJ', 'Registro',
         c.codigo, c.nome, c.cnpj, c.registro
    from tresk.clausula_in k
   cross join lateral tresk_fis.cnpjs_com_letras_efd(:codigo_empresa, array(select codigo_empresa from grupo),
                                                     :data_inicial, :data_final, k.numero,
                                                     k.caracter is not distinct from 'L',
                                                     k.caracter is not distinct from 'C') c
   where k.chave = 19
)
select s.relatorio "Relatorio", s.coluna_codigo, s.coluna_nome, s.coluna_detalhe, s.coluna_uf "Coluna_UF",
       s.codigo, s.nome, s.rg_inscricao, s.uf, count(*) contador
  from secoes s
 group by s.relatorio, s.coluna_codigo, s.coluna_nome, s.coluna_detalhe, s.coluna_uf, s.codigo, s.nome,
          s.rg_inscricao, s.uf
 order by s.coluna_codigo collate "C", s.relatorio collate "C", s.codigo, s.nome collate "C"
