#pragma once

// Shared fixture of the block H tests.
//
// Periods: 9301 company 1 (the group of companies 1 and 2, bloco K in force since 2022),
// December 2025; 9302 company 4 (alone in its group, no bloco K), January 2026; 9303 the test
// company 98, December 2025.
//
// Demo product 10030 gets a registered cost of 5.555 (so "Custo do Produto" differs from the
// weighted average: 5.56).
//
// Test company 98 (its own group), stock at 31/12/2025 (movements dated 2026 count for nothing):
//   warehouse 981 own, 982 own stock held by carrier 109 (terceiros 1), 983 stock of supplier
//   101 held by the company (terceiros 2).
//   9801 product 98010 (PC), registered cost 12.345, price 15.555555 in table 1 from 01/10/2025:
//        981: I 10 for 100.00, E 1 for 9.00 (01/03), S -4, E 4 for 50.00 (10/11), E 10 in 2026
//        983: I 20 for 300.00
//        own 11, third party's 20; average (100 + 9 + 50 + 300) / 35 = 13.114286; last entry 12.5
//   9802 material M9802 (CX): 981 I 3 for 10.00, 982 I 5 for 20.00; average 30 / 8 = 3.75
//   9803 material M9803 (KG): 981 I 2.5 without value: no average, market cost 1.50
//   9804 material, inactive (B): 981 I 7 for 14.00
//   9805 material of direct application: 981 I 5
//   9806 material of a family not printed in the inventory: 981 I 5
//   9807 material without status: 981 I 3 for 1.00, average 0.333333
//   9808 product 98080: 981 I 2, S -2 (no stock)
//   9809 product 98090 (UN): 981 I 1.2346 for 12.35, average 10.00324 -> 10.00; no entry, no price

#include "DataModule.h"
#include "Startup.h"
#include "TestDatabase.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace blocoh {

inline QString line(const QStringList& fields) { return u'|' + fields.join(u'|') + u'|'; }

inline QStringList linesOf(const QString& path, const QString& prefix = QString())
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList out;
    for (const QString& l : QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        if (prefix.isEmpty() || l.startsWith(prefix))
            out << l;
    return out;
}

inline void createFixture()
{
    static bool done = false;
    if (done || !fiscaltest::TestDatabase::available())
        return;
    done = true;
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_fis.empresa (codigo_empresa, razao_social, tipo_pessoa, cgc, inscricao_estadual, uf) "
        "values (98, 'ESTOQUES DE TESTE LTDA', 'J', '11222333000181', '280000011', 'MS');"
        "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final, "
        "  atividade_preponderante, nome_contador, cpf_contador, crc_contador) values "
        "(9301, 1, 'P', 2025, 12, date '2025-12-01', date '2025-12-31', 0, 'MARCOS VINICIUS DE ALMEIDA', '38461729013', "
        "  '1MS012345/O-8'), "
        "(9302, 4, 'P', 2026, 1, date '2026-01-01', date '2026-01-31', 2, 'PATRICIA HELENA DOS SANTOS', '715.203.948-88', "
        "  '1SP234567/O-3'), "
        "(9303, 98, 'P', 2025, 12, date '2025-12-01', date '2025-12-31', 0, 'X', '1', '1');"
        "update tresk_ven.produto set custo = 5.555 where codigo_produto = '10030';"
        "insert into tresk_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, classificacao, descricao, "
        "  ativa) values (9811, 4, '1.1.4.02', '1.1.4.02.0001', 'ESTOQUE EM TRÂNSITO', 1);"
        "insert into tresk_mat.familia (codigo_familia, descricao, imprime_inventario) values "
        "(98, 'Inventariada', 1), (99, 'Fora do inventário', 0);"
        "insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_familia, "
        "  custo_mercado, aplicacao_direta, situacao) values "
        "(9801, 'Produto com custo', 'P', 'PC', 98, 11.00, 0, 'A'), "
        "(9802, 'Caixa de transporte', 'M', 'CX', 98, 9.99, 0, 'A'), "
        "(9803, 'Material sem custo médio', 'M', 'KG', 98, 1.50, 0, 'A'), "
        "(9804, 'Material inativo', 'M', 'UN', 98, 2.00, 0, 'B'), "
        "(9805, 'Material de aplicação direta', 'M', 'UN', 98, 1.00, 1, 'A'), "
        "(9806, 'Material de família fora do inventário', 'M', 'UN', 99, 1.00, 0, 'A'), "
        "(9807, 'Material sem situação', 'M', 'UN', 98, 5.00, 0, null), "
        "(9808, 'Produto sem estoque', 'P', 'UN', 98, 2.00, 0, 'A'), "
        "(9809, 'Produto fracionado', 'P', 'UN', 98, 10.00, 0, 'A');"
        "insert into tresk_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, principal, "
        "  codigo_unidade_medida, custo) values "
        "(9801, '98010', 9801, 'PRODUTO COM CUSTO', 1, 'PC', 12.345), "
        "(9808, '98080', 9808, 'PRODUTO SEM ESTOQUE', 1, 'UN', null), "
        "(9809, '98090', 9809, 'PRODUTO FRACIONADO', 1, 'UN', null);"
        "insert into tresk_ven.tabela_preco_item (sequencial_tabela_preco, sequencial_produto, data_vigencia, preco) values "
        "(1, 9801, date '2025-10-01', 15.555555), (1, 9801, date '2026-01-01', 99);"
        "insert into tresk_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, terceiros, "
        "  id_entidade_relacionada) values "
        "(981, 98, 'Depósito próprio', 0, null), (982, 98, 'Armazém geral', 1, 109), "
        "(983, 98, 'Mercadorias de terceiros', 2, 101);"
        "insert into tresk_mat.movimento_estoque (codigo_almoxarifado, codigo_material, data_movimento, origem, "
        "  quantidade, valor) values "
        "(981, 9801, date '2025-01-31', 'I', 10, 100.00), (981, 9801, date '2025-03-01', 'E', 1, 9.00), "
        "(981, 9801, date '2025-06-30', 'S', -4, null), (981, 9801, date '2025-11-10', 'E', 4, 50.00), "
        "(981, 9801, date '2026-01-05', 'E', 10, 500.00), (983, 9801, date '2025-01-31', 'I', 20, 300.00), "
        "(981, 9802, date '2025-01-31', 'I', 3, 10.00), (982, 9802, date '2025-01-31', 'I', 5, 20.00), "
        "(981, 9803, date '2025-01-31', 'I', 2.5, null), (981, 9804, date '2025-01-31', 'I', 7, 14.00), "
        "(981, 9805, date '2025-01-31', 'I', 5, 5.00), (981, 9806, date '2025-01-31', 'I', 5, 5.00), "
        "(981, 9807, date '2025-01-31', 'I', 3, 1.00), (981, 9808, date '2025-01-31', 'I', 2, 4.00), "
        "(981, 9808, date '2025-05-31', 'S', -2, null), (981, 9809, date '2025-01-31', 'I', 1.2346, 12.35);"));
}

// Module start-up on a host handle, as the host does it.
class ModuleFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { createFixture(); }
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        fiscal::startUp();
        host = fiscaltest::TestDatabase::instance().rawHandle();
        fiscal::DBSync(host);
    }
    void TearDown() override
    {
        if (host) {
            fiscal::database().detach();
            PQfinish(host);
        }
    }
    PGconn* host = nullptr;
};

} // namespace blocoh
