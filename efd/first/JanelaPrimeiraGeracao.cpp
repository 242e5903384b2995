#include "efd/first/JanelaPrimeiraGeracao.h"

#include "efd/engine/JanelaComum.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace fiscal::primeira {

CamposDoArquivo montaCamposDoArquivo(QWidget* c, QGridLayout* g, const RotulosDoArquivo& rotulos)
{
    CamposDoArquivo f{};
    g->addWidget(label("Label1", QStringLiteral("Empresa"), c), 0, 0, Qt::AlignTop);
    auto* empresa = new QHBoxLayout();
    f.memoEmpresa = new QPlainTextEdit(c);
    f.memoEmpresa->setObjectName(QStringLiteral("MemoEmpresa"));
    f.memoEmpresa->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    f.memoEmpresa->setMaximumHeight(60);
    f.bEmpresa = toolButton("b_empresa", QStringLiteral("Pesquisar empresa"), c);
    empresa->addWidget(f.memoEmpresa, 1);
    empresa->addWidget(f.bEmpresa, 0, Qt::AlignTop);
    g->addLayout(empresa, 0, 1);

    g->addWidget(label(rotulos.periodo, QStringLiteral("Período"), c), 1, 0);
    auto* periodo = new QHBoxLayout();
    f.dataInicial = dateEdit("Edit_Data_Inicial", c);
    f.dataFinal = dateEdit("Edit_Data_Final", c);
    periodo->addWidget(f.dataInicial);
    periodo->addWidget(label(rotulos.ate, QStringLiteral("a"), c));
    periodo->addWidget(f.dataFinal);
    periodo->addStretch(1);
    g->addLayout(periodo, 1, 1);

    g->addWidget(label(rotulos.salvarEm, QStringLiteral("Salvar em"), c), 2, 0);
    auto* arquivo = new QHBoxLayout();
    f.caminho = new QLineEdit(c);
    f.caminho->setObjectName(QStringLiteral("Edit1"));
    f.salvarEm = toolButton("SpeedButton2", QStringLiteral("Salvar em"), c);
    arquivo->addWidget(f.caminho, 1);
    arquivo->addWidget(f.salvarEm);
    g->addLayout(arquivo, 2, 1);
    return f;
}

} // namespace fiscal::primeira
