#include "forms/PrintForm5.h"

#include "ModuleApplication.h"
#include "DataModule.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "lang/Translation.h"
#include "xlsx/Xlsx.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <QVBoxLayout>

namespace fiscal {

namespace {

QToolButton* toolButton(QToolBar* bar, const char* name, const QString& caption, const QString& hint)
{
    auto* b = new QToolButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setToolTip(hint);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addWidget(b);
    return b;
}

lang::Dispatcher* dispatcher()
{
    return DataModule_Library ? &DataModule_Library->siLangDispatcher_Main : nullptr;
}

} // namespace

bool enterMovesFocus(QWidget* window, QKeyEvent* e, bool skipTableViews)
{
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
        return false;
    QWidget* focused = QApplication::focusWidget();
    if (qobject_cast<QPlainTextEdit*>(focused) || qobject_cast<QTextEdit*>(focused))
        return false; // a line break in a memo
    if (auto* table = qobject_cast<QTableView*>(focused)) {
        if (skipTableViews)
            return false;
        const QModelIndex cur = table->currentIndex();
        if (cur.isValid() && table->model()) {
            const int next = (cur.column() + 1) % table->model()->columnCount();
            table->setCurrentIndex(table->model()->index(cur.row(), next));
        }
        return true;
    }
    // The next control in tab order, as focusNextChild would take it.
    QWidget* start = focused ? focused : window;
    for (QWidget* n = start->nextInFocusChain(); n && n != start; n = n->nextInFocusChain()) {
        if ((n->focusPolicy() & Qt::TabFocus) && n->isEnabled() && n->isVisible() && n->window() == window) {
            n->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    return true;
}

bool confirmaSobrescrever(const QString& caminho)
{
    if (!QFileInfo::exists(caminho))
        return true;
    return dialogs::show(dialogs::Kind::Warning,
                         QStringLiteral("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"),
                         dialogs::Yes | dialogs::No) == dialogs::Yes;
}

void TF_Print_Form5::escondeBotoes(std::initializer_list<QToolButton*> botoes)
{
    for (QAction* a : toolbar->actions())
        if (std::find(botoes.begin(), botoes.end(), toolbar->widgetForAction(a)) != botoes.end())
            a->setVisible(false);
}

TF_Print_Form5::TF_Print_Form5(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Print_Form5"));
    setWindowTitle(QStringLiteral("Relatorio"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("ToolBar1"));
    outer->addWidget(toolbar);
    B_Visualiza = toolButton(toolbar, "B_Visualiza", QStringLiteral("&Visualiza"), QStringLiteral("Exibir o relatório em vídeo"));
    B_Imprime = toolButton(toolbar, "B_Imprime", QStringLiteral("&Imprime"), QStringLiteral("Imprimir o relatório"));
    B_Exportar = toolButton(toolbar, "B_Exportar", QStringLiteral("E&xportar"), QStringLiteral("Exportar"));
    B_Envia = toolButton(toolbar, "B_Envia", QStringLiteral("&Envia"), QStringLiteral("Enviar E-mail"));
    B_Sair = toolButton(toolbar, "B_Sair", QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    escondeBotoes({B_Exportar, B_Envia});
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("ClientArea"));
    m_clientLayout = new QVBoxLayout(m_client);
    outer->addWidget(m_client, 1);

    siLang_F_Print_Form5 = new lang::Translator(dispatcher(), this);
    siLang_F_Print_Form5->setObjectName(QStringLiteral("siLang_F_Print_Form5"));
    using lang::Texts;
    siLang_F_Print_Form5->add(QStringLiteral("Caption"), Texts{QStringLiteral("Relatorio"), QStringLiteral("Reporte"), QStringLiteral("Report")},
                              [this](const QString& t) { setWindowTitle(t); });
    auto button = [this](QToolButton* b, const Texts& caption, const Texts& hint) {
        siLang_F_Print_Form5->add(b->objectName() + QStringLiteral(".Caption"), caption, [b](const QString& t) { b->setText(t); });
        siLang_F_Print_Form5->add(b->objectName() + QStringLiteral(".Hint"), hint, [b](const QString& t) { b->setToolTip(t); });
    };
    button(B_Visualiza, {QStringLiteral("&Visualiza"), QStringLiteral("&Ver"), QStringLiteral("&View")},
           {QStringLiteral("Exibir o relatório em vídeo"), QStringLiteral("Vea el informe en video"), QStringLiteral("View the report on video")});
    button(B_Imprime, {QStringLiteral("&Imprime"), QStringLiteral("&Imprime"), QStringLiteral("&Print")},
           {QStringLiteral("Imprimir o relatório"), QStringLiteral("Imprimir el informe"), QStringLiteral("Print the report")});
    button(B_Envia, {QStringLiteral("&Envia"), QStringLiteral("&Envia"), QStringLiteral("&Send")},
           {QStringLiteral("Enviar E-mail"), QStringLiteral("Enviar correo"), QStringLiteral("Send E-mail")});
    button(B_Sair, {QStringLiteral("&Sair"), QStringLiteral("&Salir"), QStringLiteral("E&xit")},
           {QStringLiteral("Fechar a janela"), QStringLiteral("Cierre la ventana"), QStringLiteral("Close the window")});

    // FormCreate: the two buttons run their actions through the guards.
    QApplication::processEvents();
    connect(B_Visualiza, &QToolButton::clicked, this, [this] { guarded(this, [this] { ExecutaEventoVisualizaFilho(); }); });
    connect(B_Imprime, &QToolButton::clicked, this, [this] { guarded(this, [this] { ExecutaEventoImprimeFilho(); }); });
    connect(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
}

TF_Print_Form5::~TF_Print_Form5() = default;

void TF_Print_Form5::guard(void (TF_Print_Form5::*action)())
{
    if (QWidget* f = focusWidget())
        f->clearFocus(); // a pending edit is stored first
    if (BotaoClicado)
        db::abort();
    BotaoClicado = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{BotaoClicado};
    (this->*action)();
}

void TF_Print_Form5::ExecutaEventoVisualizaFilho() { guard(&TF_Print_Form5::B_VisualizaClick); }
void TF_Print_Form5::ExecutaEventoImprimeFilho() { guard(&TF_Print_Form5::B_ImprimeClick); }

void TF_Print_Form5::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    guarded(this, [this] { FormShow(); });
}

void TF_Print_Form5::keyPressEvent(QKeyEvent* e)
{
    if (enterMovesFocus(this, e))
        return;
    QDialog::keyPressEvent(e);
}

void TF_Print_Form5::B_ConfiguraClick()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.exec();
}

void TF_Print_Form5::exportar_excel(db::Query& registro, const QString& caminho, int numeroTotalColunas)
{
    if (!confirmaSobrescrever(caminho))
        return;
    xlsx::Workbook book(caminho);
    book.addSheet();
    const int colunas = numeroTotalColunas == 0 ? registro.fieldCount() : numeroTotalColunas;
    std::vector<double> larguras(static_cast<size_t>(colunas), 8.43);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    int linha = 0;
    for (registro.first(); !registro.eof(); registro.next(), ++linha) {
        for (int i = 0; i < colunas; ++i) {
            db::Field& f = registro.field(i);
            double& largura = larguras[static_cast<size_t>(i)];
            if (linha == 0) {
                if (largura < f.fieldName().size())
                    largura = f.fieldName().size() + 3;
                book.writeText(0, i, f.fieldName());
            }
            const QString texto = f.asString();
            if (!f.isNull() && largura < texto.size())
                largura = texto.size() + 10;
            // As the automation path wrote it: a number when the text reads as one with the
            // module's settings (decimal comma), else a date, else the text.
            QString numero = texto;
            numero.remove(u'.').replace(u',', u'.');
            bool ehNumero = false;
            const double valor = numero.toDouble(&ehNumero);
            if (f.isNull())
                continue;
            if (ehNumero && !texto.contains(u'/')) {
                book.writeNumber(linha + 1, i, valor);
                continue;
            }
            QDateTime data = QDateTime::fromString(texto, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
            if (!data.isValid())
                data = QDateTime(QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
            if (data.isValid())
                book.writeDateTime(linha + 1, i, data);
            else
                book.writeText(linha + 1, i, texto);
        }
    }
    for (int i = 0; i < colunas; ++i)
        book.setColumnWidth(i, larguras[static_cast<size_t>(i)]);
    book.close();
    dialogs::information(QStringLiteral("Relatório exportado com sucesso"));
}

void TF_Print_Form5::exportar_excel2(db::Query& registro, const QString& caminho)
{
    try {
        xlsx::Workbook book(caminho);
        book.addSheet(QStringLiteral("Relatório"));
        book.addSheet();
        book.selectSheet(0);
        for (int i = 0; i < registro.fieldCount(); ++i)
            book.writeText(0, i, registro.field(i).fieldName());
        int linha = 1;
        for (registro.first(); !registro.eof(); registro.next(), ++linha) {
            for (int i = 0; i < registro.fieldCount(); ++i) {
                db::Field& f = registro.field(i);
                switch (f.dataType()) {
                case db::FieldType::Numeric:
                case db::FieldType::Float:
                case db::FieldType::Integer: book.writeNumber(linha, i, f.isNull() ? 0.0 : f.asFloat()); break;
                case db::FieldType::Date:
                case db::FieldType::DateTime:
                    if (!f.isNull())
                        book.writeDateTime(linha, i, f.asDateTime());
                    break;
                default: book.writeText(linha, i, f.asString()); break;
                }
            }
        }
        book.close();
    } catch (const std::exception& e) {
        // The original hid every cause behind one message; the user gets the real one.
        dialogs::information(QStringLiteral("Erro ao Gerar Arquivo! %1").arg(QString::fromUtf8(e.what())));
        return;
    }
    if (dialogs::show(dialogs::Kind::Confirmation, QStringLiteral("Exportação concluída! \r\nDeseja visualizar a planilha?"),
                      dialogs::Yes | dialogs::No, QStringLiteral(".:: Processo Concluído ::.")) == dialogs::Yes)
        AbrirPlanilha(caminho);
}

void TF_Print_Form5::AbrirPlanilha(const QString& arquivo)
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo)))
        dialogs::show(dialogs::Kind::Warning,
                      QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\nVerifique se algum "
                                     "destes softwares estão instalado!"),
                      dialogs::Ok, QStringLiteral(".:: Advertência ::."));
}

} // namespace fiscal
