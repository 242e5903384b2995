// EFD blocks G (CIAP) and 1 (other information) of layout 019.
//
// Most tests write a file of blocks G, 1 and 9 alone from a hand-made company group of São
// Paulo (61 and 62 one taxpayer, 63 the same CNPJ under another registration), so that every
// line, count and 9900 figure below is worked out from the fixture rows in SetUpTestSuite:
//   August 2025 the CIAP assets and the exits that give the month's exit ratio;
//   June 2025 the exports, the values per municipality, card and bank receipts and the
//   contingency issues of block 1.
// The last test runs the whole generation on the demo's company 1 in May 2025
// (database/demo/085_ciap_exportacoes.sql).
#include "TestDatabase.h"
#include "db/Query.h"
#include "efd/current/Inconsistencias019.h"
#include "efd/current/Run019.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

namespace efd {
void abreRegistroG110(Run019& run); // block 0 opens G110 through it
}

// Lines show as text in the failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

namespace {

using fiscaltest::TestDatabase;

QString line(const QStringList& fields) { return u'|' + fields.join(u'|') + u'|'; }

// The fixture's access keys: "3525" and the document id.
QString chave(int id) { return QStringLiteral("3525") + QString::number(id).rightJustified(40, u'0'); }

QStringList linesOf(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

// The lines of the records whose codes start with one of the prefixes, in file order.
QStringList select(const QStringList& lines, const QStringList& prefixes)
{
    QStringList out;
    for (const QString& l : lines)
        for (const QString& p : prefixes)
            if (l.startsWith(u'|' + p)) {
                out << l;
                break;
            }
    return out;
}

// Block 9 of a file whose record types and counts are `counts` (9001 added here) and whose
// lines before block 9 are `before`.
QStringList block9(QMap<QString, int> counts, int before)
{
    counts[QStringLiteral("9001")] = 1;
    QStringList l{line({"9001", "0"})};
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) // QMap: code order
        l << line({"9900", it.key(), QString::number(it.value())});
    const int t = static_cast<int>(counts.size());
    l << line({"9900", "9900", QString::number(t + 3)}) << line({"9900", "9990", "1"})
      << line({"9900", "9999", "1"}) << line({"9990", QString::number(t + 6)})
      << line({"9999", QString::number(before + t + 6)});
    return l;
}

const char* const kFixture = R"SQL(
insert into tresk_fis.empresa (codigo_empresa, razao_social, tipo_pessoa, cgc, inscricao_estadual, uf, cep,
       gerar_registro_1601, mov_manuais_1601, mov_receber_1601, mov_contra_partida_1601, mov_extrato_1601)
values (61, 'CIAP E EXPORTACAO TESTE LTDA', 'J', '11222333000181', '244555666110', 'SP', '13015000', 1, 1, 1, 0, 1),
       (62, 'CIAP E EXPORTACAO TESTE LTDA', 'J', '11222333000181', '244555666110', 'SP', '13015000', 0, 0, 0, 0, 0),
       (63, 'CIAP E EXPORTACAO TESTE LTDA', 'J', '11222333000181', '244777888110', 'SP', '13015000', 1, 1, 1, 1, 1);

insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, data_inicial, data_final,
       utiliza_data_averbacao_1100, considera_nota_cancelada_1100) values
  (961, 61, date '2025-08-01', date '2025-08-31', 0, 0),
  (962, 61, date '2025-09-01', date '2025-09-30', 0, 0),
  (963, 61, date '2025-10-01', date '2025-10-31', 0, 0),
  (964, 61, date '2025-07-01', date '2025-07-31', 0, 0),
  (971, 61, date '2025-06-01', date '2025-06-30', 0, 0),
  (972, 61, date '2025-06-01', date '2025-06-30', 1, 0),
  (973, 61, date '2025-06-01', date '2025-06-30', 0, 1),
  (974, 61, date '2025-06-01', date '2025-06-30', null, 0),
  (975, 61, date '2025-06-01', date '2025-06-30', 0, null),
  (976, 61, date '2025-11-01', date '2025-11-30', 0, 0),
  (965, 61, date '2025-12-01', date '2025-12-31', 0, 0);

-- Categories of the fixture: producer purchases with and without a DIPAM code, supply entries
-- without one, transport (CT-e, D100 without items) and livestock freight (D100 with items).
insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal,
       id_modelo_documento_efd, operacao, sub_operacao, efd_registroc100, efd_registroc170) values
  (611, 'Compra de produtor rural', 1, 4, 'ent', 'com', 1, 1),
  (612, 'Entrada de abastecimento', 1, 4, 'ent', 'com', 1, 1),
  (613, 'Compra de produtor sem código IPM', 1, 4, 'ent', 'com', 1, 1);
insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, id_modelo_documento_efd,
       operacao, sub_operacao, efd_registrod100, efd_registrod110) values
  (614, 'Transporte', 1, 6, 'sai', 'fre', 1, 0),
  (615, 'Frete de gado', 1, 6, 'sai', 'fre', 1, 1);
insert into tresk_fis.parametro_livros (id_parametro_livro, codigo_empresa) values (610, 61);
insert into tresk_fis.parametro_dipam (id_parametro_dipam, id_parametro_livro, sequencial_categoria_entrada,
       sequencial_categoria_pedido, codigo_ipm) values
  (6101, 610, 611, null, 'SPDIPAM11'), (6102, 610, 613, null, null),
  (6103, 610, null, 614, 'SPDIPAM23'), (6104, 610, null, 615, 'SPDIPAM23');
insert into tresk_pec.pecuarista (id_pecuarista, id_entidade, tipo_pessoa) values (6101, 203, 'A');
insert into tresk_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, principal,
       codigo_unidade_medida) values (6101, 'X-10', 1001, 'ARROZ TIPO 1 SEM CODIGO NUMERICO', 0, 'PC');

create function pg_temp.nf(p_id numeric, p_emp numeric, p_tipo int, p_emit int, p_modelo int, p_serie text,
                           p_num numeric, p_emis date, p_ent date, p_cat int, p_entidade numeric,
                           p_situacao text default 'A', p_origem text default null, p_forma int default 1,
                           p_param numeric default null, p_pedido numeric default null) returns void
  language sql as $$
  insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
         serie, numero_documento, chave_acesso, data_emissao, data_saida_entrada, situacao, forma_emissao,
         id_param_nfe_contingencia, categoria, origem, id_entidade_dest)
  values (p_id, p_emp, p_tipo, p_emit, p_modelo, p_serie, p_num, '3525' || lpad(p_id::text, 40, '0'), p_emis, p_ent,
          p_situacao, p_forma, p_param, p_cat, p_origem, p_entidade);
  insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, serie,
         sequencial_categoria_entrada, id_entidade, data_emissao)
  select p_id, p_id, p_emp, p_num, p_serie, p_cat, p_entidade, p_emis where p_tipo = 0;
  insert into tresk_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida, serie,
         sequencial_categoria_pedido, id_entidade, data_emissao, sequencial_pedido)
  select p_id, p_id, p_emp, p_num, p_serie, p_cat, p_entidade, p_emis, p_pedido where p_tipo = 1;
$$;
-- An item; the document's total is the sum of its items.
create function pg_temp.it(p_id numeric, p_nota numeric, p_num int, p_codigo text, p_cfop int, p_unid text,
                           p_qtd numeric, p_total numeric, p_base numeric default 0, p_icms numeric default 0)
  returns void language sql as $$
  insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, codigo_material,
         codigo_natureza_operacao, unidade_medida, quantidade, total_item, base_calculo_icms, valor_icms, cst_icms)
  values (p_id, p_nota, p_num, case when p_codigo not like 'M%' then p_codigo end,
          case when p_codigo like 'M%' then substr(p_codigo, 2)::numeric end, p_cfop, p_unid, p_qtd, p_total,
          p_base, p_icms, 0);
  insert into tresk_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, id_item_nota, codigo_material,
         quantidade)
  select p_id, p_nota, p_id,
         coalesce(case when p_codigo like 'M%' then substr(p_codigo, 2)::numeric end,
                  (select p.codigo_material from tresk_ven.produto p where p.codigo_produto = p_codigo)), p_qtd
   where exists (select 1 from tresk_nfe.nota_fiscal n where n.id_nota_fiscal = p_nota and n.tipo_documento = 0);
  update tresk_nfe.nota_fiscal set valor_total = valor_total + p_total, total_produtos = total_produtos + p_total
   where id_nota_fiscal = p_nota;
$$;

-- CIAP ----------------------------------------------------------------------------------------
-- Entry documents of three assets.
select pg_temp.nf(6101, 61, 0, 1, 4, ' 0012', 501, date '2025-03-08', date '2025-03-10', 7, 108);
select pg_temp.it(61011, 6101, 1, 'M4001', 1551, 'UN', 1, 9000);
select pg_temp.nf(6102, 62, 0, 1, 4, '1', 1234567890, date '2025-08-04', date '2025-08-05', 7, 120);
select pg_temp.it(61021, 6102, 1, 'M4002', 2551, 'KG', 12.3456, 18000);
select pg_temp.nf(6103, 61, 0, 1, 4, '1', 9001, date '2024-06-01', date '2024-06-01', 7, 101);
select pg_temp.it(61031, 6103, 1, '10010', 2551, 'PC', 3, 3000);

insert into tresk_fis.bem (id_bem, codigo_bem, codigo_empresa, descricao, data_aquisicao, data_baixa,
       valor_original_ciap, sequencial_item_entrada) values
  (6101, '000001', 61, 'BEM ADQUIRIDO EM MARCO', date '2025-03-10', null, 1200.00, 61011),
  (6102, '000002', 62, 'BEM ADQUIRIDO NO MES', date '2025-08-05', null, 2400.00, 61021),
  (6103, '000003', 61, 'BEM BAIXADO NO MES, LANCAMENTO ATIVO', date '2024-06-01', date '2025-08-20', 480.00, 61031),
  (6104, '000004', 61, 'BEM BAIXADO NO MES, LANCAMENTO INATIVO', date '2023-09-01', date '2025-08-10', 240.00, null),
  (6105, '000005', 61, 'BEM BAIXADO NO MES ANTERIOR', date '2023-01-01', date '2025-07-15', 100.00, null),
  (6106, '000006', 63, 'BEM DE OUTRA INSCRICAO', date '2025-01-01', null, 100.00, null),
  (6107, '000007', 61, 'BEM FORA DO CONTROLE DO CIAP', date '2024-01-01', null, 336.00, null);
insert into tresk_fis.conta_corrente_ciap (id_conta_corrente_ciap, id_bem, numero_parcela, data_referencia, valor, ativo)
values
  (6101, 6101, 6, date '2025-08-31', 838.000000, 1),
  (6102, 6102, 1, date '2025-08-31', 50.009999, 1),
  (6103, 6103, 15, date '2025-08-31', 10.000000, 1),
  (6104, 6104, 20, date '2025-08-31', 5.000000, 0),
  (6105, 6105, 32, date '2025-08-31', 3.000000, 1),
  (6106, 6106, 8, date '2025-08-31', 4.000000, 1),
  (6107, 6107, 19, date '2025-08-31', 7.000000, 0),
  (6108, 6101, 7, date '2025-09-30', 838.000000, 1),
  (6109, 6101, 8, date '2025-10-31', 838.000000, 1);

-- August exits: a taxed sale with an exempt item, an export of company 62, a cancelled sale,
-- a sale of the other registration, a sale with a reduced base.
select pg_temp.nf(6111, 61, 1, 0, 4, '1', 101, date '2025-08-06', date '2025-08-06', 1, 203);
select pg_temp.it(61111, 6111, 1, '10010', 5102, 'PC', 40, 1000, 1000, 170);
select pg_temp.it(61112, 6111, 2, '10040', 5102, 'PC', 25, 500, 0, 0);
select pg_temp.nf(6112, 62, 1, 0, 4, '2', 201, date '2025-08-07', date '2025-08-07', 6, 209);
select pg_temp.it(61121, 6112, 1, '10010', 7102, 'PC', 12, 300);
select pg_temp.it(61122, 6112, 2, '10040', 7102, 'PC', 10, 200);
select pg_temp.nf(6113, 61, 1, 0, 4, '1', 102, date '2025-08-08', date '2025-08-08', 1, 203, 'C');
select pg_temp.it(61131, 6113, 1, '10010', 5102, 'PC', 40, 999, 999, 169.83);
select pg_temp.nf(6114, 63, 1, 0, 4, '1', 301, date '2025-08-09', date '2025-08-09', 1, 203);
select pg_temp.it(61141, 6114, 1, '10010', 5102, 'PC', 28, 700, 700, 119);
select pg_temp.nf(6115, 61, 1, 0, 4, '1', 103, date '2025-08-10', date '2025-08-10', 1, 203);
select pg_temp.it(61151, 6115, 1, '10010', 5102, 'PC', 32, 800, 480, 57.60);
-- December: one instalment of 900.00; a taxed sale of 1000.00 and an untaxed one of 2000.00,
-- so taxed exits are a third of all exits.
insert into tresk_fis.conta_corrente_ciap (id_conta_corrente_ciap, id_bem, numero_parcela, data_referencia, valor, ativo)
values (6110, 6101, 10, date '2025-12-31', 900.000000, 1);
select pg_temp.nf(6191, 61, 1, 0, 4, '1', 191, date '2025-12-05', date '2025-12-05', 1, 203);
select pg_temp.it(61911, 6191, 1, '10010', 5102, 'PC', 40, 1000, 1000, 170);
select pg_temp.nf(6192, 61, 1, 0, 4, '1', 192, date '2025-12-06', date '2025-12-06', 1, 203);
select pg_temp.it(61921, 6192, 1, '10040', 5102, 'PC', 100, 2000, 0, 0);
-- October: an exit whose total is zero.
select pg_temp.nf(6131, 61, 1, 0, 4, '1', 90, date '2025-10-05', date '2025-10-05', 1, 203);
select pg_temp.it(61311, 6131, 1, '10010', 5102, 'PC', 0, 0);

-- Exports, June ------------------------------------------------------------------------------
insert into tresk_ven.pedido (sequencial_pedido, codigo_empresa, situacao) values
  (6101, 61, 'F'), (6102, 61, 'F'), (6103, 62, 'F'), (6104, 61, 'A'), (6105, 61, 'F');
insert into tresk_ven.ordem_venda (id_ordem_venda, codigo_empresa, pais_destino) values
  (6101, 61, 3), (6102, 61, 2), (6103, 62, 2), (6104, 61, 2), (6105, 61, 2);
insert into tresk_ven.invoice (id_invoice, id_ordem_venda, codigo_empresa, tipo_declaracao_exp, numero_declaracao_exp,
       data_declaracao_exp, numero_re, numero_bl, data_bl, data_averbacao_sd) values
  (6101, 6101, 61, 0, '2250012345', date '2025-06-08', '25/1234567-0012', 'BL-1', date '2025-06-10', date '2025-06-12'),
  (6102, 6102, 61, 2, '2250054321', date '2025-05-27', null, 'BL-2', date '2025-05-28', date '2025-06-02'),
  (6103, 6103, 62, 2, '2250099999', date '2025-06-18', '25/9999999-001', 'BL-3', date '2025-06-20', date '2025-07-02'),
  (6104, 6104, 61, 2, '2250077777', date '2025-06-14', null, 'BL-4', date '2025-06-15', date '2025-06-16'),
  (6105, 6105, 61, 2, '2250088888', date '2025-11-08', null, 'BL-5', date '2025-11-10', date '2025-11-12');
-- Invoice 6101 ships its order in two containers; 6103 is an indirect export.
insert into tresk_ven.container (id_container, id_invoice, sequencial_pedido, exportacao_indireta,
       codigo_fornecedor_ind) values
  (6101, 6101, 6101, 0, null), (6102, 6101, 6101, 0, null), (6103, 6102, 6102, 0, null),
  (6104, 6103, 6103, 1, 108), (6105, 6104, 6104, 0, null), (6106, 6105, 6105, 1, 108);
select pg_temp.nf(6141, 61, 1, 0, 4, '1', 201, date '2025-06-09', date '2025-06-09', 6, 209, p_pedido => 6101);
select pg_temp.it(61411, 6141, 1, '10010', 7102, 'PC', 100, 2100);
select pg_temp.it(61412, 6141, 2, '10040', 7102, 'PC', 50, 990);
select pg_temp.nf(6142, 61, 1, 0, 4, '1', 202, date '2025-05-27', date '2025-05-27', 6, 209, p_pedido => 6102);
select pg_temp.it(61421, 6142, 1, '10050', 7102, 'PC', 30, 270);
select pg_temp.nf(6143, 62, 1, 0, 4, '2', 203, date '2025-06-19', date '2025-06-19', 6, 209, p_pedido => 6103);
select pg_temp.it(61431, 6143, 1, '10020', 7501, 'PC', 100, 810);
select pg_temp.nf(6144, 62, 1, 0, 4, '2', 204, date '2025-06-19', date '2025-06-19', 6, 209, 'C', p_pedido => 6103);
select pg_temp.it(61441, 6144, 1, '10020', 7501, 'PC', 10, 81);
select pg_temp.nf(6147, 61, 1, 0, 4, '1', 205, date '2025-06-14', date '2025-06-14', 6, 209, p_pedido => 6104);
select pg_temp.it(61471, 6147, 1, '10030', 7102, 'UN', 10, 70);
select pg_temp.nf(6171, 61, 1, 0, 4, '1', 91, date '2025-11-05', date '2025-11-05', 6, 209, p_pedido => 6105);
select pg_temp.it(61711, 6171, 1, 'X-10', 7501, 'PC', 10, 81);
-- The purchases behind the indirect export: one valid, one cancelled.
select pg_temp.nf(6145, 61, 0, 1, 4, '1', 7001, date '2025-06-15', date '2025-06-16', 8, 108);
select pg_temp.it(61451, 6145, 1, '10020', 1501, 'PC', 60.5, 363);
select pg_temp.it(61452, 6145, 2, '10010', 1501, 'PC', 5, 90);
select pg_temp.nf(6146, 61, 0, 1, 4, '1', 7002, date '2025-06-16', date '2025-06-16', 8, 108, 'C');
select pg_temp.it(61461, 6146, 1, '10020', 1501, 'PC', 39.5, 237);
insert into tresk_ven.container_export_indireta (id_container, sequencial_nota_entrada) values
  (6104, 6145), (6104, 6146), (6106, 6145);

-- Values per municipality, June --------------------------------------------------------------
-- Producer purchases from Campinas (two units, one DIPAM code), a supply entry without code, a
-- purchase from São Paulo under a category whose code is empty, one from a farmer of kind 'A',
-- a cancelled one.
select pg_temp.nf(6151, 61, 0, 0, 4, '1', 1, date '2025-06-03', date '2025-06-03', 611, 303, p_origem => 'FE');
select pg_temp.it(61511, 6151, 1, '10010', 1102, 'PC', 40, 1000);
select pg_temp.it(61512, 6151, 2, '10040', 1102, 'CX', 2, 500);
select pg_temp.nf(6152, 61, 0, 0, 4, '1', 2, date '2025-06-04', date '2025-06-04', 612, 303, p_origem => 'ES');
select pg_temp.it(61521, 6152, 1, '10050', 1102, 'PC', 10, 70);
select pg_temp.nf(6153, 61, 0, 0, 4, '1', 3, date '2025-06-05', date '2025-06-05', 613, 101, p_origem => 'FE');
select pg_temp.it(61531, 6153, 1, '10020', 1102, 'PC', 5, 45);
select pg_temp.nf(6154, 61, 0, 0, 4, '1', 4, date '2025-06-06', date '2025-06-06', 611, 203, p_origem => 'FE');
select pg_temp.it(61541, 6154, 1, '10030', 1102, 'UN', 5, 33);
select pg_temp.nf(6155, 61, 0, 0, 4, '1', 5, date '2025-06-07', date '2025-06-07', 611, 303, 'C', p_origem => 'FE');
select pg_temp.it(61551, 6155, 1, '10010', 1102, 'PC', 4, 100);
-- Transport from Ribeirão Preto (one of two items, one cancelled CT-e) and freight collected in
-- São Paulo.
select pg_temp.nf(6161, 61, 1, 0, 6, '1', 3001, date '2025-06-11', date '2025-06-11', 614, 203);
select pg_temp.it(61611, 6161, 1, 'M2006', 5949, 'SV', 1, 350);
select pg_temp.nf(6162, 61, 1, 0, 6, '1', 3002, date '2025-06-12', date '2025-06-12', 614, 203);
select pg_temp.it(61621, 6162, 1, 'M2006', 5949, 'SV', 1, 120);
select pg_temp.it(61622, 6162, 2, 'M2006', 5949, 'SV', 1, 80);
select pg_temp.nf(6163, 61, 1, 0, 6, '1', 3003, date '2025-06-12', date '2025-06-12', 614, 203);
select pg_temp.it(61631, 6163, 1, 'M2006', 5949, 'SV', 1, 999);
select pg_temp.nf(6164, 61, 1, 0, 6, '1', 3004, date '2025-06-13', date '2025-06-13', 615, 203);
select pg_temp.it(61641, 6164, 1, 'M2006', 5949, 'SV', 1, 90);
insert into tresk_fis.cte (id_cte, sequencial_nota_saida, id_cidade_inicio_prestacao, situacao) values
  (6161, 6161, 7, 'A'), (6162, 6162, 7, 'A'), (6163, 6163, 7, 'C');
insert into tresk_pec.frete_ctrc (id_frete_ctrc, sequencial_nota_saida_frete, id_cidade_coleta, valor_total) values
  (6161, 6164, 5, 90);

-- Card and bank receipts, June ---------------------------------------------------------------
insert into tresk_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, uf) values
  (901, 9901, 'Operadora de Cartões Alfa S.A.', 'J', '11.222.333/0001-81', 'SP'),
  (902, 9902, 'Marketplace Beta Ltda', 'J', '11.444.777/0001-61', 'SP'),
  (903, 9903, 'Pagamentos Gama S.A.', 'J', '45.997.418/0001-53', 'SP');
insert into tresk_pdv.categoria_pedido (sequencial_categoria_pedido, descricao, cnpj_intermediador) values
  (6101, 'Vendas pelo marketplace', '11.444.777/0001-61'), (6102, 'Vendas no balcão', null);
insert into tresk_pdv.forma_pagamento (id_forma_pagamento, descricao, cnpj_pagamento) values
  (6101, 'Carteira digital', '45997418000153');
insert into tresk_pdv.cartao_operadora (id_cartao_operadora, descricao, id_entidade) values
  (6101, 'Alfa', 901), (6102, 'Sem cadastro', null);
insert into tresk_pdv.cartao_tarifa (id_cartao_tarifa, id_cartao_operadora, tipo_credito_debito) values
  (6101, 6101, 'C'), (6102, 6102, 'D');
insert into tresk_pdv.cupom (id_cupom, codigo_empresa, data_emissao, situacao, tipo_emissao_nfce,
       sequencial_categoria_pedido) values
  (6101, 61, date '2025-06-05', 'A', null, 6101),
  (6102, 61, date '2025-06-30', 'A', null, 6101),
  (6103, 61, date '2025-07-01', 'A', null, 6101),
  (6104, 61, date '2025-06-10', 'D', 1, 6101),
  (6105, 61, date '2025-06-11', 'D', 0, 6101),
  (6106, 62, date '2025-06-12', 'A', null, 6101),
  (6107, 61, date '2025-06-13', 'A', null, 6102);
insert into tresk_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, id_cartao_tarifa, valor)
values
  (6101, 6101, null, 6101, 100.00), (6102, 6101, null, null, 50.00), (6103, 6102, null, 6101, 40.50),
  (6104, 6103, null, 6101, 11.00), (6105, 6104, null, 6101, 12.00), (6106, 6105, null, 6101, 9.45),
  (6107, 6106, null, 6101, 13.00), (6108, 6107, 6101, 6102, 20.00);
insert into tresk_fin.agencia (sequencial_agencia, codigo_agencia, nome, cnpj) values
  (6101, '1234', 'AGENCIA CENTRO', '00.360.305/0001-04');
insert into tresk_fin.conta_corrente (id_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta) values
  (6101, 6101, 61, '12345-6');
insert into tresk_fin.especie_movimento (especie_movimento, descricao, tipo) values
  (6101, 'Crédito', 'C'), (6102, 'Débito', 'D');
insert into tresk_fis.empresa_historico_bancario_efd (codigo_empresa, codigo_historico) values (61, 10);
insert into tresk_fin.movimento_bancario (id_movimento_bancario, codigo_empresa, id_conta_corrente, especie_movimento,
       codigo_historico, data_movimento, origem, valor) values
  (6101, 61, 6101, 6101, 10, date '2025-06-02', 'B', 300.00),
  (6102, 61, 6101, 6101, 10, date '2025-06-03', 'R', 999.00),
  (6103, 61, 6101, 6101, 10, date '2025-06-04', 'O', 77.00),
  (6104, 61, 6101, 6101, 11, date '2025-06-05', 'B', 66.00),
  (6105, 61, 6101, 6102, 10, date '2025-06-06', 'B', 55.00),
  (6106, 61, 6101, 6101, 10, date '2025-06-30', 'C', 25.00),
  (6107, 61, 6101, 6101, 10, date '2025-07-01', 'B', 44.00);
insert into tresk_fin.recebimento_titulo (id_recebimento_titulo, id_movimento_bancario, valor_bruto) values
  (6101, 6102, 120.00), (6102, 6102, 30.00);
insert into tresk_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, id_movimento_bancario, valor_bruto)
values (6101, 6102, 50.00);

-- Contingency issues, June: FS-DA forms 11 to 16 of series 7 (13 cancelled, 15 voided) and an
-- FS form of series 8 without parameters.
insert into tresk_ven.parametros_nfe_contingencia (id_param_nfe_contingencia, codigo_empresa, numero_autorizacao)
values (6101, 61, 'AUT-1');
select pg_temp.nf(6181, 61, 1, 0, 4, '7', 11, date '2025-06-02', date '2025-06-02', 1, 203, 'A', null, 5, 6101);
select pg_temp.nf(6182, 61, 1, 0, 4, '7', 12, date '2025-06-03', date '2025-06-03', 1, 203, 'A', null, 5, 6101);
select pg_temp.nf(6183, 61, 1, 0, 4, '7', 13, date '2025-06-04', date '2025-06-04', 1, 203, 'C', null, 5, 6101);
select pg_temp.nf(6184, 61, 1, 0, 4, '7', 14, date '2025-06-05', date '2025-06-05', 1, 203, 'A', null, 5, 6101);
select pg_temp.nf(6185, 61, 1, 0, 4, '7', 16, date '2025-06-06', date '2025-06-06', 1, 203, 'A', null, 5, 6101);
select pg_temp.nf(6186, 61, 1, 0, 4, '8', 5, date '2025-06-07', date '2025-06-07', 1, 203, 'A', null, 2, null);
select pg_temp.it(61811, 6181, 1, '10010', 5102, 'PC', 1, 10, 10, 1.8);
select pg_temp.it(61821, 6182, 1, '10010', 5102, 'PC', 1, 10, 10, 1.8);
select pg_temp.it(61831, 6183, 1, '10010', 5102, 'PC', 1, 10, 10, 1.8);
select pg_temp.it(61841, 6184, 1, '10010', 5102, 'PC', 1, 10, 10, 1.8);
select pg_temp.it(61851, 6185, 1, '10010', 5102, 'PC', 1, 10, 10, 1.8);
select pg_temp.it(61861, 6186, 1, '10010', 5102, 'PC', 1, 10, 10, 1.8);
insert into tresk_mat.inutilizacao_nfe (id_inutilizacao_nfe, codigo_empresa, serie, numero_inicial, numero_final,
       indicador_operacao, data_criacao) values (6101, 61, '7', 15, 15, 1, date '2025-06-20');
)SQL";

class BlocosG1Test : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (TestDatabase::available())
            fiscaltest::adminExec(QString::fromUtf8(kFixture));
    }
    void SetUp() override { FISCAL_REQUIRE_DB(); }

    // Blocks G, 1 and 9 alone, in the run's order: the 1400 pass after 0000, the 1601 and
    // 1100 passes before 0150, G110 opened in block 0.
    QStringList blocosG1(int idApuracao, const QDate& d1, const QDate& d2, int geraBloco1400 = 1, int empresa = 61)
    {
        conn = TestDatabase::instance().connect();
        const QString path = dir.filePath(QStringLiteral("G1-%1.txt").arg(idApuracao));
        efd::Run019 run(*conn, empresa, idApuracao, d1, d2, path, {});
        run.file().open(path);
        run.setParam(QStringLiteral("gera_bloco_1400"), geraBloco1400);
        efd::passe1400(run);
        efd::passes1601e1100(run);
        efd::abreRegistroG110(run);
        temG110 = run.temRegistroG110;
        efd::blocoG(run);
        efd::bloco1(run);
        run.file().writeBlock9(run.query(QStringLiteral("Q_Registro9001")), run.query(QStringLiteral("Q_Registro9900")));
        run.file().close();
        return linesOf(path);
    }

    std::set<QString> lista(int key, const char* column)
    {
        std::set<QString> out;
        const db::Result r = conn->exec(QStringLiteral("select distinct %1::text from tresk.clausula_in where chave = :k")
                                            .arg(QLatin1String(column)),
                                        {{QStringLiteral("k"), key}});
        for (int i = 0; i < r.rows(); ++i)
            out.insert(r.text(i, 0));
        return out;
    }

    std::unique_ptr<db::Connection> conn;
    QTemporaryDir dir;
    bool temG110 = false;
};

const QStringList kBloco1Vazio{line({"1001", "0"}), line({"1010", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N",
                                                         "N", "N"}),
                               line({"1990", "3"})};

// August: assets acquired before and in the month, assets written off in the month with an
// active ledger row (OT and BA lines) and an inactive one (BA only); assets of another registration, written off before the
// month or out of the CIAP control stay out of G125 (the last one still counts in G110's sum).
TEST_F(BlocosG1Test, CiapMonthWholeFile)
{
    const QStringList lines = blocosG1(961, QDate(2025, 8, 1), QDate(2025, 8, 31));
    EXPECT_TRUE(temG110);
    const QString c0 = QStringLiteral("0,00");
    // Exits: 1000.00 taxed base of sale 101 (its exempt item adds no base), 500.00 export of
    // company 62 counted once, 480.00 reduced base of sale 103; totals 1500 + 500 + 800 per
    // document. Ratio 1980 / 2800 = 0.70714 -> 0.7071. Instalments 838.00 + 50.00 (50.009999
    // truncated) + 10.00 + 5.00 + 7.00 = 910.00, x 0.7071 = 643.461 -> 643.46.
    // G125: opening balances 1200 + 480 + 240 = 1920.00, instalments 838 + 50 + 10 + 5 = 903.00.
    QStringList expected{
        line({"G001", "0"}),
        line({"G110", "01082025", "31082025", "1920,00", "903,00", "1980,00", "2800,00", "0,7071", "643,46", c0}),
        line({"G125", "000001", "01082025", "SI", "1200,00", c0, c0, c0, "006", "838,00"}),
        line({"G130", "1", "108", "55", "001", "501", chave(6101), "08032025", ""}),
        line({"G140", "1", "M4001", "1,00000", "UN", "1200,00", c0, c0, c0}),
        line({"G125", "000002", "05082025", "IM", "2400,00", c0, c0, c0, "001", "50,00"}),
        line({"G130", "1", "120", "55", "1", "123456789", chave(6102), "04082025", ""}),
        line({"G140", "1", "M4002", "12,34500", "KG", "2400,00", c0, c0, c0}),
        line({"G125", "000003", "20082025", "OT", c0, c0, c0, c0, "000", c0}),
        line({"G130", "1", "101", "55", "1", "9001", chave(6103), "01062024", ""}),
        line({"G140", "1", "10010", "3,00000", "PC", c0, c0, c0, c0}),
        line({"G125", "000003", "31082025", "BA", c0, c0, c0, c0, "000", c0}),
        line({"G125", "000003", "01082025", "SI", "480,00", c0, c0, c0, "015", "10,00"}),
        line({"G130", "1", "101", "55", "1", "9001", chave(6103), "01062024", ""}),
        line({"G140", "1", "10010", "3,00000", "PC", "480,00", c0, c0, c0}),
        line({"G125", "000004", "31082025", "BA", c0, c0, c0, c0, "000", c0}),
        line({"G125", "000004", "01082025", "SI", "240,00", c0, c0, c0, "020", "5,00"}),
        line({"G990", "18"}),
    };
    expected << kBloco1Vazio;
    expected << block9({{"G001", 1}, {"G110", 1}, {"G125", 7}, {"G130", 4}, {"G140", 4}, {"G990", 1},
                        {"1001", 1}, {"1010", 1}, {"1990", 1}},
                       18 + 3);
    EXPECT_EQ(lines, expected);
}

// The ratio's edge months: no exit (no totals), exits adding up to zero (no division), no
// instalment (no G110 at all).
TEST_F(BlocosG1Test, CiapMonthsWithoutExitsOrInstalments)
{
    const QString c0 = QStringLiteral("0,00");
    struct Case {
        int id;
        QDate d1, d2;
        QStringList g;
    } cases[] = {
        {962, QDate(2025, 9, 1), QDate(2025, 9, 30),
         {line({"G001", "0"}),
          line({"G110", "01092025", "30092025", "1200,00", "838,00", c0, c0, "0,0000", c0, c0}),
          line({"G125", "000001", "01092025", "SI", "1200,00", c0, c0, c0, "007", "838,00"}),
          line({"G130", "1", "108", "55", "001", "501", chave(6101), "08032025", ""}),
          line({"G140", "1", "M4001", "1,00000", "UN", "1200,00", c0, c0, c0}), line({"G990", "6"})}},
        {963, QDate(2025, 10, 1), QDate(2025, 10, 31),
         {line({"G001", "0"}),
          line({"G110", "01102025", "31102025", "1200,00", "838,00", c0, c0, "0,0000", c0, c0}),
          line({"G125", "000001", "01102025", "SI", "1200,00", c0, c0, c0, "008", "838,00"}),
          line({"G130", "1", "108", "55", "001", "501", chave(6101), "08032025", ""}),
          line({"G140", "1", "M4001", "1,00000", "UN", "1200,00", c0, c0, c0}), line({"G990", "6"})}},
        {964, QDate(2025, 7, 1), QDate(2025, 7, 31), {line({"G001", "1"}), line({"G990", "2"})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const QStringList lines = blocosG1(c.id, c.d1, c.d2);
        EXPECT_EQ(temG110, c.g.size() > 2);
        EXPECT_EQ(select(lines, {QStringLiteral("G")}), c.g);
        // no 9900 line for a record type without lines
        EXPECT_EQ(select(lines, {QStringLiteral("9900|G")}).size(), c.g.size() > 2 ? 6 : 2);
    }
}

// Taxed exits a third of all exits: the ratio 1000 / 3000 rounded to four places, 0,3333, and
// the appropriated ICMS 900.00 x 0.3333 = 299.97.
TEST_F(BlocosG1Test, CiapRatioOfAThird)
{
    const QStringList g = select(blocosG1(965, QDate(2025, 12, 1), QDate(2025, 12, 31)), {QStringLiteral("G11")});
    EXPECT_EQ(g, QStringList{line({"G110", "01122025", "31122025", "1200,00", "900,00", "1000,00", "3000,00", "0,3333",
                                   "299,97", "0,00"})});
}

// June: every record of block 1, the whole file.
TEST_F(BlocosG1Test, OtherInformationWholeFile)
{
    const QStringList lines = blocosG1(971, QDate(2025, 6, 1), QDate(2025, 6, 30));
    QStringList expected{
        line({"G001", "1"}), line({"G990", "2"}),
        line({"1001", "0"}),
        line({"1010", "S", "N", "N", "N", "S", "N", "S", "S", "N", "N", "N", "N", "N"}),
        // DE with its registration digits cut to 12, to Argentina (SISCOMEX 063); the order
        // in two containers lists its items once; no purchases for a direct export.
        line({"1100", "0", "2250012345", "08062025", "0", "251234567001", "10062025", "BL-1", "10062025", "12062025",
              "10", "063"}),
        line({"1105", "55", "1", "201", chave(6141), "09062025", "10010"}),
        line({"1105", "55", "1", "201", chave(6141), "09062025", "10040"}),
        // DU-E of company 62, indirect: the cancelled exit and the cancelled purchase stay out.
        line({"1100", "2", "2250099999", "18062025", "1", "", "", "BL-3", "20062025", "02072025", "10", "586"}),
        line({"1105", "55", "2", "203", chave(6143), "19062025", "10020"}),
        line({"1110", "108", "55", "1", "7001", "15062025", chave(6145), "", "60,5", "PC"}),
        // Item codes in code order: a category with an empty DIPAM code gives the product.
        line({"1400", "10020", "3550308", "45,00"}),
        line({"1400", "SPDIPAM11", "3509502", "1500,00"}),
        line({"1400", "SPDIPAM23", "3543402", "550,00"}),
        line({"1400", "SPDIPAM23", "3550308", "90,00"}),
        // Cards: 100.00 + 40.50 (last day of the month) + 9.45 (coupon in contingency, not
        // of kind 1); a wallet without operator entity named by its payment CNPJ. Bank: 300.00
        // typed + 200.00 of titles and cheques of a receipt + 25.00 from the statement.
        line({"1601", "9901", "9902", "149,95", "0", "149,95"}),
        line({"1601", "9903", "", "20", "0", "20"}),
        line({"1601", "360305000104", "", "525", "0", "525"}),
        // FS-DA 11-12 used, 13 cancelled, 14-16 used around the voided 15; FS form 5 of series 8.
        // NUM_AUT is numeric: the digits of the registered "AUT-1"
        line({"1700", "01", "55", "7", "", "11", "12", "1"}),
        line({"1700", "01", "55", "7", "", "13", "13", "1"}),
        line({"1710", "13", "13"}),
        line({"1700", "01", "55", "7", "", "14", "16", "1"}),
        line({"1710", "15", "15"}),
        line({"1700", "02", "55", "8", "", "5", "5", "0"}),
        line({"1990", "22"}),
    };
    expected << block9({{"G001", 1}, {"G990", 1}, {"1001", 1}, {"1010", 1}, {"1100", 2}, {"1105", 3}, {"1110", 1},
                        {"1400", 4}, {"1601", 3}, {"1700", 4}, {"1710", 2}, {"1990", 1}},
                       2 + 22);
    EXPECT_EQ(lines, expected);

    // The passes put the participants and units of these records under keys 13 and 11.
    EXPECT_EQ(lista(13, "numero"),
              (std::set<QString>{"108", "9901", "9902", "9903", "360305000104"}));
    EXPECT_EQ(lista(11, "caracter"), (std::set<QString>{"CX", "PC", "SV"}));
}

// The period's export options: dated by the endorsement, cancelled documents taken, and a
// null option, which takes nothing.
TEST_F(BlocosG1Test, ExportOptionsOfThePeriod)
{
    const QString k6141 = chave(6141);
    const QStringList inv1{
        line({"1100", "0", "2250012345", "08062025", "0", "251234567001", "10062025", "BL-1", "10062025", "12062025",
              "10", "063"}),
        line({"1105", "55", "1", "201", k6141, "09062025", "10010"}),
        line({"1105", "55", "1", "201", k6141, "09062025", "10040"})};
    const QString inv3 =
        line({"1100", "2", "2250099999", "18062025", "1", "", "", "BL-3", "20062025", "02072025", "10", "586"});
    const QString ep1 = line({"1110", "108", "55", "1", "7001", "15062025", chave(6145), "", "60,5", "PC"});
    const QString ep2 = line({"1110", "108", "55", "1", "7002", "16062025", chave(6146), "", "39,5", "PC"});
    struct Case {
        int id;
        const char* what;
        QStringList lines;
    } cases[] = {
        {972, "by endorsement: the May bill of lading comes in, the July endorsement goes out",
         QStringList{line({"1100", "2", "2250054321", "27052025", "0", "", "", "BL-2", "28052025", "02062025", "10",
                           "586"}),
                     line({"1105", "55", "1", "202", chave(6142), "27052025", "10050"})}
             + inv1},
        {973, "cancelled documents taken",
         inv1 + QStringList{inv3, line({"1105", "55", "2", "203", chave(6143), "19062025", "10020"}), ep1, ep2,
                            line({"1105", "55", "2", "204", chave(6144), "19062025", "10020"}), ep1, ep2}},
        {974, "no date option", {}},
        {975, "no cancellation option", QStringList{inv1[0], inv3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList lines = blocosG1(c.id, QDate(2025, 6, 1), QDate(2025, 6, 30));
        EXPECT_EQ(select(lines, {QStringLiteral("1100"), QStringLiteral("1105"), QStringLiteral("1110")}), c.lines);
        EXPECT_EQ(select(lines, {QStringLiteral("1010")}).value(0).section(u'|', 2, 2),
                  c.lines.isEmpty() ? QStringLiteral("N") : QStringLiteral("S"));
    }
}

// The 1400 switch of the 0000 row: off, no line, no unit and IND_VA "N".
TEST_F(BlocosG1Test, ValuesPerMunicipalityOnlyWithTheSwitch)
{
    const QStringList lines = blocosG1(971, QDate(2025, 6, 1), QDate(2025, 6, 30), 0);
    EXPECT_TRUE(select(lines, {QStringLiteral("1400"), QStringLiteral("9900|1400")}).isEmpty());
    EXPECT_EQ(select(lines, {QStringLiteral("1010")}),
              QStringList{line({"1010", "S", "N", "N", "N", "N", "N", "S", "S", "N", "N", "N", "N", "N"})});
    EXPECT_EQ(lista(11, "caracter"), std::set<QString>{"PC"}); // the purchase of the indirect export
}

// An indirect export of a product whose code is no number: no conversion error stops the run;
// its 1105 line goes without 1110 lines and the inconsistency report names its document and
// product (once, although both the pass and the block read it).
TEST_F(BlocosG1Test, NonNumericItemOfAnIndirectExportIsReportedAsAnInconsistency)
{
    const QStringList lines = blocosG1(976, QDate(2025, 11, 1), QDate(2025, 11, 30));
    EXPECT_EQ(select(lines, {QStringLiteral("1105"), QStringLiteral("1110")}),
              QStringList{line({"1105", "55", "1", "91", chave(6171), "05112025", "X-10"})});
    EXPECT_EQ(select(lines, {QStringLiteral("1100")}).size(), 1);
    EXPECT_EQ(select(lines, {QStringLiteral("1990")}), QStringList{line({"1990", "5"})});

    ASSERT_TRUE(efd::temInconsistencias(*conn, 61, QDate(2025, 11, 1), QDate(2025, 11, 30)));
    auto q = efd::abreInconsistencias(*conn, 61, QDate(2025, 11, 1), QDate(2025, 11, 30));
    QStringList linhas;
    for (q->first(); !q->eof(); q->next())
        if ((*q)[QStringLiteral("Relatorio")].asString().startsWith(QStringLiteral("Exportação Indireta")))
            linhas << (*q)[QStringLiteral("Relatorio")].asString() + u'/' + (*q)[QStringLiteral("codigo")].asString() + u'/'
                          + (*q)[QStringLiteral("nome")].asString() + u'/' + (*q)[QStringLiteral("contador")].asString();
    EXPECT_EQ(linhas, QStringList{QStringLiteral(
                          "Exportação Indireta com Código de Produto não Numérico (Registro 1110)/91/X-10/1")});

    // a run of a month without it reports nothing of the kind
    blocosG1(971, QDate(2025, 6, 1), QDate(2025, 6, 30));
    EXPECT_TRUE(lista(17, "caracter").empty());
}

// The demo's June 2026 (database/demo/180_efd_transporte_ciap_cartoes.sql): company 1 writes
// off an asset (opening balance, BA and OT lines) and issues three NF-e in contingency; its
// Dourados branch (company 3) sells by card.
TEST_F(BlocosG1Test, DemoJune2026WriteOffContingencyAndCards)
{
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, data_inicial, data_final,"
        " utiliza_data_averbacao_1100, considera_nota_cancelada_1100) values"
        " (982, 1, date '2026-06-01', date '2026-06-30', 0, 0), (983, 3, date '2026-06-01', date '2026-06-30', 0, 0)"));
    const QString c0 = QStringLiteral("0,00");
    const QDate d1(2026, 6, 1), d2(2026, 6, 30);
    // Exits of the month, all taxed: CT-e 850.00, freight bill 180.00, sale 1500.00,
    // communication 300.00 and the three contingency sales of 85.00: ratio 1; the instalment
    // 42.50 whole.
    const QStringList empresa1 = blocosG1(982, d1, d2, 0, 1);
    EXPECT_EQ(select(empresa1, {QStringLiteral("G"), QStringLiteral("1")}),
              (QStringList{
                  line({"G001", "0"}),
                  line({"G110", "01062026", "30062026", "2040,00", "42,50", "3085,00", "3085,00", "1,0000", "42,50", c0}),
                  line({"G125", "000103", "25062026", "OT", c0, c0, c0, c0, "000", c0}),
                  line({"G125", "000103", "30062026", "BA", c0, c0, c0, c0, "000", c0}),
                  line({"G125", "000103", "01062026", "SI", "2040,00", c0, c0, c0, "042", "42,50"}),
                  line({"G990", "6"}),
                  line({"1001", "0"}),
                  line({"1010", "N", "N", "N", "N", "N", "N", "N", "S", "N", "N", "N", "N", "N"}),
                  line({"1700", "01", "55", "2", "", "8201", "8203", "20260042"}), // NUM_AUT is numeric
                  line({"1990", "4"}),
              }));
    const QStringList empresa3 = blocosG1(983, d1, d2, 0, 3);
    EXPECT_EQ(select(empresa3, {QStringLiteral("1")}),
              (QStringList{line({"1001", "0"}),
                           line({"1010", "N", "N", "N", "N", "N", "N", "S", "N", "N", "N", "N", "N", "N"}),
                           line({"1601", "182", "", "205,5", "0", "205,5"}), line({"1990", "4"})}));
    EXPECT_EQ(lista(13, "numero"), std::set<QString>{"182"}); // the operator, for 0150
}

// Cents of an amount text ("1234,56").
qint64 centavos(const QString& v)
{
    return v.section(u',', 0, 0).toLongLong() * 100 + v.section(u',', 1, 1).toLongLong();
}

// The whole generation of the demo's May 2025 of company 1: two CIAP assets, a direct and an
// indirect export.
TEST_F(BlocosG1Test, DemoMonthThroughTheRun)
{
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final,"
        " atividade_preponderante, nome_contador, cpf_contador, crc_contador, utiliza_data_averbacao_1100,"
        " considera_nota_cancelada_1100) values (981, 1, 'P', 2025, 5, date '2025-05-01', date '2025-05-31', 2,"
        " 'MARCOS VINICIUS DE ALMEIDA', '38461729013', '1MS012345/O-8', 0, 0)"));
    conn = TestDatabase::instance().connect();
    auto key = [&](int id) {
        return conn->selectValue(QStringLiteral("select chave_acesso from tresk_nfe.nota_fiscal where id_nota_fiscal = :id"),
                                 {{QStringLiteral("id"), id}})
            .toString();
    };
    const QString path = dir.filePath(QStringLiteral("EFD-05.txt"));
    efd::Run019(*conn, 1, 981, QDate(2025, 5, 1), QDate(2025, 5, 31), path, {}).execute();
    const QStringList lines = linesOf(path);

    // G110: the month's generated exits give fields 6 to 8; field 9 applies the rounded ratio
    // to the instalments 123.95 (123.958333 truncated) + 141.66 (141.666667 truncated).
    const QStringList g = select(lines, {QStringLiteral("G")});
    ASSERT_EQ(g.size(), 9);
    const QStringList f = g[1].split(u'|');
    ASSERT_EQ(f.size(), 12);
    EXPECT_EQ(f.mid(1, 5), (QStringList{"G110", "01052025", "31052025", "5950,00", "265,61"}));
    EXPECT_EQ(f[10], QStringLiteral("0,00"));
    const qint64 trib = centavos(f[6]), total = centavos(f[7]);
    ASSERT_GT(total, 0);
    const qint64 ratio = (trib * 20000 + total) / (2 * total); // ten-thousandths, half up
    EXPECT_EQ(f[8], QStringLiteral("0,%1").arg(ratio, 4, 10, QChar(u'0')));
    EXPECT_EQ(centavos(f[9]), (26561 * ratio + 5000) / 10000);

    const QString c0 = QStringLiteral("0,00");
    EXPECT_EQ(g[0], line({"G001", "0"}));
    EXPECT_EQ(g.mid(2), (QStringList{
                            line({"G125", "000101", "01052025", "SI", "5950,00", c0, c0, c0, "007", "123,95"}),
                            line({"G130", "1", "120", "55", "1", "45871", key(8501), "14112024", ""}),
                            line({"G140", "1", "M4001", "1,00000", "UN", "5950,00", c0, c0, c0}),
                            line({"G125", "000102", "12052025", "IM", "6800,00", c0, c0, c0, "001", "141,66"}),
                            line({"G130", "1", "121", "55", "1", "3320", key(8502), "08052025", ""}),
                            line({"G140", "1", "M4002", "1,00000", "UN", "6800,00", c0, c0, c0}),
                            line({"G990", "9"}),
                        }));

    EXPECT_EQ(select(lines, {QStringLiteral("1")}),
              (QStringList{
                  line({"1001", "0"}),
                  line({"1010", "S", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N"}),
                  line({"1100", "2", "25BR0001234567", "19052025", "0", "", "", "MSCPY2505001", "22052025", "27052025",
                        "10", "586"}),
                  line({"1105", "55", "1", "8001", key(8503), "20052025", "10010"}),
                  line({"1105", "55", "1", "8001", key(8503), "20052025", "10040"}),
                  line({"1100", "2", "25BR0001234568", "21052025", "1", "", "", "MSCPY2505002", "26052025", "29052025",
                        "10", "586"}),
                  line({"1105", "55", "1", "8002", key(8505), "23052025", "10020"}),
                  line({"1110", "108", "55", "1", "118842", "06052025", key(8504), "", "1000", "PC"}),
                  line({"1990", "9"}),
              }));

    // The supplier of the indirect export's purchase (1110 COD_PART 108) is a participant of 0150.
    bool participante108 = false;
    for (const QString& l : select(lines, {QStringLiteral("0150|")}))
        participante108 = participante108 || l.section(u'|', 2, 2) == QLatin1String("108");
    EXPECT_TRUE(participante108);

    EXPECT_EQ(select(lines, {QStringLiteral("9900|1"), QStringLiteral("9900|G")}),
              (QStringList{line({"9900", "1001", "1"}), line({"9900", "1010", "1"}), line({"9900", "1100", "2"}),
                           line({"9900", "1105", "3"}), line({"9900", "1110", "1"}), line({"9900", "1990", "1"}),
                           line({"9900", "G001", "1"}), line({"9900", "G110", "1"}), line({"9900", "G125", "2"}),
                           line({"9900", "G130", "2"}), line({"9900", "G140", "2"}), line({"9900", "G990", "1"})}));
}

// The whole run on the fixture's June and August: 0200 lists every item that the 1105, 1400 and
// G140 lines name, among them the codes that only those documents give: the DIPAM codes of the
// producer entries and of the CT-e without items (the first source row's product or material
// describes them), and the CIAP asset bought before the month. Without the 1400 switch the DIPAM
// codes are gone.
TEST_F(BlocosG1Test, ItemsOfTheBlock1AndCiapDocumentsAreListed)
{
    conn = TestDatabase::instance().connect();
    const auto gera = [&](int idApuracao, const QDate& d1, const QDate& d2, int bloco1400) {
        // The switch is the period's: the company's, set the other way, plays no part.
        fiscaltest::adminExec(
            QStringLiteral("update tresk_fis.apuracao_icms set gera_bloco_1400 = %1 where id_apuracao_icms = %2;"
                           "update tresk_fis.empresa set gera_bloco_1400 = %3 where codigo_empresa = 61")
                .arg(bloco1400)
                .arg(idApuracao)
                .arg(1 - bloco1400));
        const QString path = dir.filePath(QStringLiteral("EFD-%1-%2.txt").arg(idApuracao).arg(bloco1400));
        efd::Run019(*conn, 61, idApuracao, d1, d2, path, {}).execute();
        return linesOf(path);
    };
    const auto codigos = [](const QStringList& lines, const char* registro, int campo) {
        QStringList out;
        for (const QString& l : select(lines, {QLatin1String(registro) + u'|'}))
            out << l.split(u'|').value(campo);
        out.sort();
        return out;
    };
    const auto listados = [&](const QStringList& lines) {
        const QStringList itens = codigos(lines, "0200", 2);
        EXPECT_EQ(QStringList(itens).removeDuplicates(), 0);
        // the item field of each record, counted as split gives it (0 before the first bar)
        const std::pair<const char*, int> nomeiam[] = {{"1105", 7}, {"1400", 2}, {"G140", 3}};
        for (const auto& [r, campo] : nomeiam)
            for (const QString& c : codigos(lines, r, campo))
                EXPECT_TRUE(itens.contains(c)) << r << " " << c.toStdString();
        return itens;
    };
    const QString arroz = QStringLiteral("ARROZ TIPO 1 PANTANAL 5KG|7891234500019||PC|04|10063021||10||17,00||");
    const QString frete = QStringLiteral("Servico de transporte de cargas|||SV|07|||||12,00||");

    const QStringList junho = gera(971, QDate(2025, 6, 1), QDate(2025, 6, 30), 1);
    EXPECT_EQ(listados(junho), (QStringList{"10010", "10020", "10030", "10040", "10050", "M2006", "SPDIPAM11",
                                            "SPDIPAM23"}));
    const QStringList dipam = select(junho, {QStringLiteral("0200|SP")});
    EXPECT_EQ(dipam, (QStringList{QStringLiteral("|0200|SPDIPAM11|") + arroz, QStringLiteral("|0200|SPDIPAM23|") + frete}));

    const QStringList semChave = gera(971, QDate(2025, 6, 1), QDate(2025, 6, 30), 0);
    EXPECT_EQ(listados(semChave), (QStringList{"10010", "10020", "10030", "10040", "10050", "M2006"}));

    const QStringList agosto = gera(961, QDate(2025, 8, 1), QDate(2025, 8, 31), 0);
    EXPECT_EQ(listados(agosto), (QStringList{"10010", "10040", "M4001", "M4002"}));
    EXPECT_EQ(select(agosto, {QStringLiteral("0200|M4001")}),
              QStringList{QStringLiteral("|0200|M4001|Empilhadeira eletrica 2,5 t|||UN|07|84272010||84||17,00||")});
    fiscaltest::adminExec(QStringLiteral("update tresk_fis.empresa set gera_bloco_1400 = null where codigo_empresa = 61;"
                                         "update tresk_fis.apuracao_icms set gera_bloco_1400 = null "
                                         "where id_apuracao_icms in (961, 971)"));
}

} // namespace
