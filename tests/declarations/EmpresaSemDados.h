#pragma once

// A company whose optional columns are all empty, for the tests that check that every record of a
// declaration keeps its width whatever a row leaves null.

#include <QDate>
#include <QString>

namespace declaracoestest {

// The company `codigo` of state `uf`, its fiscal-year configuration and, in the month of `inicio`,
// its period (id codigo * 100 + 1) with an NF-e and a CT-e taken and an NF-e and a CT-e issued,
// one item each. Only what cannot be null is set, and what the declarations select by: the state,
// the model, the category (with every record switch on), the CFOP, the dates and the situation.
// No participant, no amount, no address, no registration.
inline QString empresaSemDados(int codigo, const QString& uf, const QDate& inicio)
{
    const QString chaves = QStringLiteral(
        "registro_50, registro_51, registro_53, registro_54, registro_55, registro_56, registro_60, registro_61, "
        "registro_70, registro_71, registro_74, registro_75, registro_76, registro_77, registro_85, registro_86, "
        "registro_88st, registro_88_grf");
    const QString uns = QStringLiteral("1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0");
    const QString d = QStringLiteral("date '%1'").arg(inicio.toString(Qt::ISODate));
    const QString fim = QStringLiteral("date '%1'").arg(inicio.addMonths(1).addDays(-1).toString(Qt::ISODate));
    return QStringLiteral(R"(
insert into tresk_fis.empresa (codigo_empresa, razao_social, uf) values (%1, 'EMPRESA SEM DADOS', '%2');
insert into tresk_fis.configuracao_exercicio (id_configuracao_exercicio, codigo_empresa, data_inicio, data_final)
values (%1, %1, %3, %4);
insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, %5)
values (%1, 'Venda sem dados', 1, %6);
insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal, %5)
values (%1, 'Compra sem dados', 1, %6);
insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final)
values (%1 * 100 + 1, %1, 'P', %7, %8, %3, %4);
insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
       numero_documento, data_emissao, data_saida_entrada, situacao, categoria)
values (%1 * 1000 + 1, %1, 0, 1, 4, 1, %3, %3, 'A', %1),
       (%1 * 1000 + 2, %1, 0, 1, 6, 2, %3, %3, 'A', %1),
       (%1 * 1000 + 3, %1, 1, 0, 4, 3, %3, null, 'A', %1),
       (%1 * 1000 + 4, %1, 1, 0, 6, 4, %3, null, 'A', %1);
insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_natureza_operacao)
values (%1 * 1000 + 1, %1 * 1000 + 1, 1, 1102), (%1 * 1000 + 2, %1 * 1000 + 2, 1, 1353),
       (%1 * 1000 + 3, %1 * 1000 + 3, 1, 5102), (%1 * 1000 + 4, %1 * 1000 + 4, 1, 5353);
insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada,
       sequencial_categoria_entrada, data_emissao)
values (%1 * 1000 + 1, %1 * 1000 + 1, %1, 1, %1, %3), (%1 * 1000 + 2, %1 * 1000 + 2, %1, 2, %1, %3);
insert into tresk_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida,
       sequencial_categoria_pedido, data_emissao)
values (%1 * 1000 + 3, %1 * 1000 + 3, %1, 3, %1, %3), (%1 * 1000 + 4, %1 * 1000 + 4, %1, 4, %1, %3);
)")
        .arg(QString::number(codigo), uf, d, fim, chaves, uns, QString::number(inicio.year()),
             QString::number(inicio.month()));
}

inline QString limpaEmpresaSemDados(int codigo)
{
    return QStringLiteral(R"(
delete from tresk_mat.nota_saida where codigo_empresa = %1;
delete from tresk_mat.nota_entrada where codigo_empresa = %1;
delete from tresk_nfe.item_nota where id_nota_fiscal in (select id_nota_fiscal from tresk_nfe.nota_fiscal
                                                         where codigo_empresa = %1);
delete from tresk_nfe.nota_fiscal where codigo_empresa = %1;
delete from tresk_fis.apuracao_icms where codigo_empresa = %1;
delete from tresk_mat.categoria_nota_entrada where sequencial_categoria_entrada = %1;
delete from tresk_ven.categoria_pedido where sequencial_categoria_pedido = %1;
delete from tresk_fis.configuracao_exercicio where codigo_empresa = %1;
delete from tresk_fis.empresa where codigo_empresa = %1;
)")
        .arg(codigo);
}

} // namespace declaracoestest
