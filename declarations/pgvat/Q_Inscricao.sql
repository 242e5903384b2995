-- The inconsistency report: the participants whose registration was rejected (key 7), what
-- the EFD generations of this session left under keys 8, 9 and 12, and the CNPJs with letters.
-- Equal rows are counted.
--#include GrupoDaEmpresa
,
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
     and n.tipo_documento = 0
     and n.codigo_empresa in (select codigo_empresa from grupo)
     and coalesce(n.data_saida_entrada, n.data_emissao) between :data_inicial and :data_final
     and c.efd_registro0200 = 1
     and tresk.so_numero(i.ncm) is null
  union all
  select 'Notas de Saída do Tipo ECF com Série não Parametrizada no Cadastro de Equipamento ECF', 'Número Nota Saída',
         'Serie Nota ', ' ', ' ', s.nota_saida, s.serie, ' ', ' '
    from tresk_mat.nota_saida s
   where s.sequencial_nota_saida in (select k.numero from tresk.clausula_in k where k.chave = 12)
  union all
  -- the CNPJs with letters of the file, which types them as numbers, and the texts that are no
  -- CNPJ: of the company of record 0000 and of the participants record 0150 wrote (those of the
  -- documents and the suppliers behind the CIAP assets), as the run's table holds them
  select case when c.invalido then 'CNPJ Inválido' else 'CNPJ com Letras em Campo Numérico do Leiaute' end, 'Código', 'Nome', 'CNPJ', 'Registro',
         c.codigo, c.nome, tresk.cnpj_listado(c.texto), c.registro
    from (select e.codigo_empresa codigo, cast(e.razao_social as text) nome, e.cgc texto, '0000' registro,
                 tresk.cnpj_do_campo(e.cgc, e.tipo_pessoa) is null invalido
            from tresk_fis.empresa e
           where e.codigo_empresa = cast(:codigo_empresa as numeric)
             and tresk.participante_recusado(e.cgc, e.tipo_pessoa, false)
          union
          select o.codigo_entidade, coalesce(cast(o.nome as text), cast(t.nome_dest as text)), t.cnpj_dest, '0150',
                 tresk.cnpj_do_campo(t.cnpj_dest, t.tipo_dest) is null
            from tresk_nfe.temp_inscricao_estadual_0150_pgvat t
            left join tresk_ven.entidade o on cast(o.id_entidade as text) = trim(t.id_entidade_dest)
           where coalesce(t.uf_dest, ' ') <> 'EX' and tresk.participante_recusado(t.cnpj_dest, t.tipo_dest, false)) c
)
select s.relatorio "Relatorio", s.coluna_codigo, s.coluna_nome, s.coluna_detalhe, s.coluna_uf "Coluna_UF",
       s.codigo, s.nome, s.rg_inscricao, s.uf, count(*) contador
  from secoes s
 group by s.relatorio, s.coluna_codigo, s.coluna_nome, s.coluna_detalhe, s.coluna_uf, s.codigo, s.nome,
          s.rg_inscricao, s.uf
 order by s.coluna_codigo collate "C", s.relatorio collate "C", s.codigo, s.nome collate "C"
