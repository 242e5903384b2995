#include "forms/Erro.h"

#include "DataModule.h"
#include "db/Query.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fiscal {

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Erro"));
    setWindowTitle(QStringLiteral("Mensagem"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto* layout = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(Memo1);
    SpeedButton1 = new QPushButton(QStringLiteral("&OK"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    layout->addWidget(SpeedButton1, 0, Qt::AlignHCenter);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });

    m_menu = new QMenu(this);
    QAction* copy = m_menu->addAction(QStringLiteral("Copiar informações técnicas"));
    copy->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    connect(copy, &QAction::triggered, this, [this] { Copiarinformaestcnicas1Click(); });
    QAction* close = m_menu->addAction(QStringLiteral("Fechar"));
    close->setObjectName(QStringLiteral("Fechar1"));
    close->setShortcut(QKeySequence(Qt::Key_Return));
    connect(close, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    addAction(close);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { m_menu->popup(Memo1->mapToGlobal(p)); });
    resize(420, 220);
}

void TF_Erro::Translate(QObject*, const std::exception& e)
{
    const QString raw = QString::fromUtf8(e.what());
    sMensagemTecnica = raw;
    QString shown = raw;
    try {
        db::Query q(database(), QStringLiteral("select pkg_erro.mensagem_erro(:1) mensagem"));
        q.paramByName(QStringLiteral("1")).setAsString(raw);
        q.open();
        shown = q.fieldByName(QStringLiteral("mensagem")).asString();
    } catch (const std::exception&) {
        // The message function cannot be reached (no connection, failed transaction): show the raw text.
    }
    Memo1->setPlainText(shown);
    exec();
}

void TF_Erro::SpeedButton1Click() { accept(); }

void TF_Erro::Copiarinformaestcnicas1Click()
{
    const QString text = QStringLiteral("****** Mensagem Exibida ******\n") + Memo1->toPlainText()
        + QStringLiteral("\n\n****** Mensagem Técnica ******\n") + sMensagemTecnica;
    QApplication::clipboard()->setText(text);
}

} // namespace fiscal
