-- Demo periods of company 24 (LAGOAS COMERCIO DE CEREAIS) in the years of layouts 020 and 021,
-- after its one month per layout of 210_empresa_leiautes.sql:
--
--   2419  December 2026  "020"        2420  January 2027  "021"
--
-- Each month, dated by its first day d:
--   d+2   purchase of beans in the state (Arrozeira Pantaneira, 108): 100 x 6.20 at 17%;
--   d+4   material for use and consumption from Santa Catarina (105) with its book observation:
--         the rate difference 114.00 x (17% - 12%) = 5.70 (code MS70000001 of the category) goes
--         to C195 and C197; its freight by a São Paulo carrier (214), CT-e 300.00 at 12%, with
--         the rate difference 15.00 under the same code in D195 and D197 (the company books
--         D197 from these months on);
--   d+6   an import by DUIMP (C120 with document type 2), the company's own entry document
--         (model 01, the one C120 declares) for the goods of Importadora Asunción (209): rice
--         200 x 15.00, ICMS 17%, PIS and COFINS;
--   d+9   and d+19 sales in the state (Mercearia Três Lagoas, 202);
--   d+22  the credit note of the beans supplier reducing the value of its sale (purpose 5,
--         Ajuste SINIEF 49/2025): 20.00 without ICMS, C100 situation 09 in layout 021 only;
--   the hand-made adjustment line of a presumed credit (history 6, MS020002), record E111,
--   whose code is set as a benefit in tresk_fis.codigo_ajuste_efd; and the ICMS ST line of
--   another debit of 12.00 (history 20, MS100001), record E220.
-- 230_cnpj_alfanumerico.sql adds a supplier whose CNPJ has letters. Neither month has a CIAP
-- instalment, grain stock or a saved inventory (220_empresa_leiautes_ciap_estoque.sql). 900_apuracao_fechamento.sql
-- computes and closes both periods after all the others.
-- Safe to apply again: nothing is inserted twice.

set local role tresk;

\ir lib/digitos.sql
\ir lib/documentos.sql
\ir lib/apuracao.sql

insert into tresk_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza, operacao_st_dief)
values (3102, 'Compra para comercialização', 'E', 'EX', null)
on conflict do nothing;

-- Freight of material for use and consumption from another state: the transport category (4,
-- D100) with the rate difference under the code of MS, which the company declares in D197.
insert into tresk_mat.categoria_nota_entrada
select (jsonb_populate_record(null::tresk_mat.categoria_nota_entrada,
                              to_jsonb(k) || jsonb_build_object('sequencial_categoria_entrada', 225,
                                                                'descricao', 'Frete de material de uso e consumo',
                                                                'codigo_ajuste_dif_aliquota', 'MS70000001'))).*
  from tresk_mat.categoria_nota_entrada k
 where k.sequencial_categoria_entrada = 4
on conflict do nothing;

insert into tresk_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, cep,
                                endereco, numero, bairro, id_pais, simples_nacional, contribuinte_icms, e_mail)
values (214, 214, 'Transportes Rodoviários Bandeirantes Ltda', 'J', pg_temp.cnpj('73124506'), pg_temp.ie('SP', '1104723856'),
        'SP', '01310100', 'Avenida Paulista', '1450', 'Bela Vista', 1, 0, 1, 'transportes@exemplo.com.br')
on conflict do nothing;

-- Its rate differences are declared in D197 from these months on.
update tresk_fis.empresa set gerar_registro_d197 = 1 where codigo_empresa = 24;

-- A presumed credit granted by agreement: an ICMS benefit whose adjustment IND_BENEFICIO names.
insert into tresk_fis.codigo_ajuste_efd (codigo_ajuste, descricao, ind_beneficio)
values ('MS020002', 'CRÉDITO PRESUMIDO - PRODUTOS ALIMENTÍCIOS', '1')
on conflict do nothing;

do $$
declare
  v record;
  v_n numeric;
begin
  for v in select * from (values (2419, date '2026-12-01'), (2420, date '2027-01-01')) x (id, d) loop
    continue when exists (select 1 from tresk_fis.apuracao_icms where id_apuracao_icms = v.id);
    call pg_temp.periodo(v.id, 24, v.d, 'MARCOS VINICIUS DE ALMEIDA', '38461729013', '1MS012345/O-8',
                         2, 0, 0, 2, '310', (v.d + interval '1 month' + interval '9 days')::date, 150, 7524);

    v_n := pg_temp.doc(v.id * 1000 + 1, 24, 0, 1, '55', '1', v.id * 10 + 1, v.d + 2, 1, 108, p_entrada => v.d + 3,
                       p_modalidade_frete => 1);
    perform pg_temp.item(v_n, '10020', 1102, 100, 6.20, 0, 17);
    perform pg_temp.fecha(v_n);

    v_n := pg_temp.doc(v.id * 1000 + 2, 24, 0, 1, '55', '1', v.id * 10 + 2, v.d + 4, 2, 105, p_entrada => v.d + 5,
                       p_obs => 'Material de limpeza para uso e consumo do estabelecimento');
    perform pg_temp.item(v_n, 'M2002', 2556, 6, 19.00, 0, 12, p_difal_entrada => 17, p_pis_cofins => false);
    perform pg_temp.fecha(v_n);
    insert into tresk_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao, tipo_ajuste_observacao)
    values (v_n, v_n, 'Dif. Aliquota no vr de R$ 5,70 referente a NF ' || (v.id * 10 + 2) || ' - material de uso e consumo.',
            null);

    v_n := pg_temp.doc(v.id * 1000 + 8, 24, 0, 1, '57', '1', v.id * 10 + 8, v.d + 4, 225, 214, p_entrada => v.d + 5);
    perform pg_temp.item(v_n, 'M2006', 2353, 1, 300.00, 0, 12, p_difal_entrada => 17, p_pis_cofins => false);
    perform pg_temp.fecha(v_n);
    insert into tresk_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao, tipo_ajuste_observacao)
    values (v_n, v_n, 'Dif. Aliquota no vr de R$ 15,00 referente ao CT-e ' || (v.id * 10 + 8) || ' - frete do material.',
            null);

    v_n := pg_temp.doc(v.id * 1000 + 3, 24, 0, 0, '01', '2', v.id * 10 + 3, v.d + 6, 1, 209, p_entrada => v.d + 6);
    perform pg_temp.item(v_n, '10010', 3102, 200, 15.00, 0, 17);
    update tresk_nfe.item_nota
       set importacao = 1, tipo_di = 2, numero_di = case v.id when 2419 then '26BR0004521876' else '27BR0000318405' end
     where id_nota_fiscal = v_n;
    perform pg_temp.fecha(v_n);

    v_n := pg_temp.doc(v.id * 1000 + 4, 24, 1, 0, '55', '1', v.id * 10 + 4, v.d + 9, 1, 202, p_modalidade_frete => 0);
    perform pg_temp.item(v_n, '10020', 5102, 60, 8.06, 0, 17);
    perform pg_temp.item(v_n, '10010', 5102, 80, 24.05, 0, 17);
    perform pg_temp.fecha(v_n);

    v_n := pg_temp.doc(v.id * 1000 + 5, 24, 1, 0, '55', '1', v.id * 10 + 5, v.d + 19, 1, 202, p_modalidade_frete => 0);
    perform pg_temp.item(v_n, '10010', 5102, 50, 24.05, 0, 17);
    perform pg_temp.fecha(v_n);

    -- The credit note of the beans supplier, reducing the value of its sale.
    v_n := pg_temp.doc(v.id * 1000 + 7, 24, 0, 1, '55', '1', v.id * 10 + 7, v.d + 22, 1, 108, p_entrada => v.d + 22,
                       p_finalidade => 5);
    perform pg_temp.item(v_n, '10020', 1102, 1, 20.00, 90);
    perform pg_temp.fecha(v_n);

    insert into tresk_fis.apuracao_icms_item (id_apuracao_icms, id_historico_icms, codigo_ajuste, valor, observacao,
                                              origem, automatico)
    values (v.id, 6, 'MS020002', 45.00, 'Crédito presumido de produtos alimentícios (termo de acordo)', 'M', 0);

    -- The ICMS ST of Mato Grosso do Sul with a debit typed on its page (record E220); the
    -- computation keeps a state row that has lines.
    insert into tresk_fis.apuracao_icms_st (id_apuracao_icms_st, id_apuracao_icms, uf, valor_saida, valor_entrada,
                                            valor_devolucao_icms_st, valor_icms_extra_apuracao_st)
    values (v.id * 100, v.id, 'MS', 0, 0, 0, 0);
    insert into tresk_fis.apuracao_icms_st_item (id_apuracao_icms_st_item, id_apuracao_icms_st, id_apuracao_icms,
                                                 id_historico_icms, codigo_ajuste, valor, observacao)
    values (v.id * 100 + 1, v.id * 100, v.id, 20, 'MS100001', 12.00, 'Complemento do ICMS ST de bebidas');
  end loop;
end
$$;
