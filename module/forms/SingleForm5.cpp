#include "forms/SingleForm5.h"

#include "ModuleApplication.h"
#include "dialogs/Dialogs.h"
#include "forms/DialogoSalvar.h"
#include "forms/PrintForm5.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace fiscal {

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : QDialog(parent)
{
    setSizeGripEnabled(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    toolbar = new QToolBar(this);
    outer->addWidget(toolbar);
    m_client = new QWidget(this);
    m_clientLayout = new QVBoxLayout(m_client);
    outer->addWidget(m_client, 1);
    B_Sair = addToolButton("B_Sair", QStringLiteral("&Sair"), QStringLiteral("Fechar a tela"));
    connect(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    Sair1 = new QAction(QStringLiteral("&Sair"), this);
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(Sair1, &QAction::triggered, this, [this] { Sair1Click(); });
    addAction(Sair1);
    QApplication::processEvents();
}

QToolButton* TF_Single_Form5::addToolButton(const char* name, const QString& caption, const QString& hint)
{
    auto* b = new QToolButton(toolbar);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setToolTip(hint);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolbar->addWidget(b);
    return b;
}

void TF_Single_Form5::Sair1Click() { B_Sair->click(); }

void TF_Single_Form5::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    guarded(this, [this] { FormShow(); });
}

void TF_Single_Form5::keyPressEvent(QKeyEvent* e)
{
    if (enterMovesFocus(this, e, true))
        return;
    QDialog::keyPressEvent(e);
}

TF_Consult_Form5::TF_Consult_Form5(QWidget* parent) : TF_Single_Form5(parent)
{
    B_Localiza = addToolButton("B_Localiza", QStringLiteral("&Localizar"), QStringLiteral("Localiza um registro"));
    b_detalhe = addToolButton("b_detalhe", QStringLiteral("&Detalhes"), QStringLiteral("Exibir detalhes do item selecionado"));
    b_imprime = addToolButton("b_imprime", QStringLiteral("&Imprime"), QStringLiteral("Imprimir os dados da consulta"));
    b_grafico = addToolButton("b_grafico", QStringLiteral("&Gráfico"), QString());
    for (QAction* a : toolbar->actions())
        if (toolbar->widgetForAction(a) == b_grafico)
            a->setVisible(false);
    connect(B_Localiza, &QToolButton::clicked, this, [this] { guarded(this, [this] { B_LocalizaClick(); }); });
}

void TF_Consult_Form5::B_LocalizaClick()
{
    if (QWidget* f = focusWidget())
        f->clearFocus();
}

QString caminhoPdf(const QString& caminho)
{
    return caminho.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? caminho : caminho + QStringLiteral(".pdf");
}

TF_RelatorioExportar::TF_RelatorioExportar(QWidget* parent) : TF_Consult_Form5(parent)
{
    setObjectName(QStringLiteral("F_RelatorioExportar"));
    setWindowTitle(QStringLiteral("Exportar"));
    B_Localiza->setText(QStringLiteral("&Salvar"));
    B_Localiza->setToolTip(QStringLiteral("Salvar"));
    for (QAction* a : toolbar->actions())
        if (QWidget* w = toolbar->widgetForAction(a); w == b_detalhe || w == b_imprime)
            a->setVisible(false);
    auto* form = new QFormLayout();
    auto* linha = new QHBoxLayout();
    caminho = new QLineEdit(this);
    caminho->setObjectName(QStringLiteral("caminho"));
    b_arquivo = new QToolButton(this);
    b_arquivo->setObjectName(QStringLiteral("b_arquivo"));
    b_arquivo->setText(QStringLiteral("..."));
    linha->addWidget(caminho);
    linha->addWidget(b_arquivo);
    form->addRow(QStringLiteral("Caminho"), linha);
    cxComboFormaExportar = new QComboBox(this);
    cxComboFormaExportar->setObjectName(QStringLiteral("cxComboFormaExportar"));
    cxComboFormaExportar->addItems({QStringLiteral("Excel"), QStringLiteral("PDF")});
    form->addRow(QStringLiteral("Formato"), cxComboFormaExportar);
    clientLayout()->addLayout(form);
    connect(b_arquivo, &QToolButton::clicked, this, [this] { guarded(this, [this] { b_arquivoClick(); }); });
    m_print = new TF_Print_Form5(nullptr);
    m_print->hide();
}

TF_RelatorioExportar::~TF_RelatorioExportar() { delete m_print; }

void TF_RelatorioExportar::FormShow()
{
    cxComboFormaExportar->setCurrentText(QStringLiteral("Excel"));
}

void TF_RelatorioExportar::b_arquivoClick()
{
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setDefaultSuffix(QStringLiteral("xlsx"));
    const QString escolhido = EscolheArquivoParaSalvar(dialog, this);
    if (!escolhido.isEmpty())
        caminho->setText(escolhido);
}

void TF_RelatorioExportar::B_LocalizaClick()
{
    TF_Consult_Form5::B_LocalizaClick();
    if (caminho->text().isEmpty()) {
        dialogs::information(QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"));
        caminho->setFocus();
        return;
    }
    if (cxComboFormaExportar->currentText() == QLatin1String("PDF")) {
        if (ppRelatorio)
            m_print->exportar_pdf(*ppRelatorio, caminhoPdf(caminho->text()));
    } else if (cxComboFormaExportar->currentText() == QLatin1String("Excel")) {
        if (Q_Registro)
            m_print->exportar_excel2(*Q_Registro, caminho->text());
    }
}

} // namespace fiscal
