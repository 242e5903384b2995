-- Demo fiscal-book observations (tresk_fis.observacao_livro) of the hand-made month of company 3
-- (March 2025, database/demo/030_documentos.sql):
--
--   31021 on the use-and-consumption purchase 3102 from Paraná, whose rate difference of
--         500.00 x (17% - 12%) = 25.00 the company declares in C197 (code MS70000001 of the
--         entry category, consolidated in the special debits: cons_dif_aliquota_c197 "I").
--
-- Safe to apply again: rows already there are left as they are.

set local role tresk;

insert into tresk_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao, tipo_ajuste_observacao)
select v.id, v.nota, v.texto, null
  from (values
    (31021, 3102, 'Dif. Aliquota no vr de R$ 25,00 referente a NF 45120 - material de uso e consumo.')
  ) as v(id, nota, texto)
 where exists (select 1 from tresk_nfe.nota_fiscal n where n.id_nota_fiscal = v.nota)
on conflict do nothing;
