-- The active cost objects that record 0305 names: those of the period's CIAP goods, whatever
-- the good's category holds (a 0305 line names its object even when the category has no
-- depreciation account, and every code it names must be declared here).
select /*PRG# 8819*/ '0600' reg,
       to_char(coalesce(o.data_criacao, :data_final), 'DDMMYYYY') dt_alt,
       substr(o.codigo_objeto_custo, 1, 60) cod_ccus,
       substr(o.descricao, 1, 60) ccus
  from tresk_ger.objeto_custo o
 where o.ativo = 1
   and o.codigo_objeto_custo in (
         select b.codigo_objeto_custo
           from tresk_fis.bem b
          where b.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
            and exists (select 1 from tresk_fis.conta_corrente_ciap c
                         where c.id_bem = b.id_bem and c.data_referencia between :data_inicial and :data_final))
