#include "forms/Erro.h"

#include "DataModule.h"
#include "ModuleApplication.h"
#include "db/Query.h"
#include "forms/ProcessarContabilizacaoInconsistencia.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fiscal {

const QString TF_Erro::SqlGravaInconsistencia = QStringLiteral("call pkg_inconsistencia_contabil.grava_inconsistencia()");
const QString TF_Erro::SqlZeraInconsistencia = QStringLiteral(
    "do $$\n"
    "begin\n"
    "  call pkg_inconsistencia_contabil.zera_inconsistencia();\n"
    "  delete from tresk_fis.inconsistencia_contabilizacao;\n"
    "end\n"
    "$$");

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
    if (raw.contains(QLatin1String("CTB_ONLINE"))) {
        ProcessaInconsistenciaContabil();
        return;
    }
    Mostra(raw);
}

void TF_Erro::ProcessaInconsistenciaContabil()
{
    try {
        db::Connection& db = database();
        // A transaction the error aborted takes no further statement; its work is lost already.
        if (db.handle() && PQtransactionStatus(db.handle()) == PQTRANS_INERROR)
            db.rollback();
        db.exec(SqlGravaInconsistencia);

        std::exception_ptr falha;
        TF_ProcessarContabilizacaoInconsistencia* janela = nullptr;
        try {
            janela = new TF_ProcessarContabilizacaoInconsistencia();
            if (ModuleApplication* app = ModuleApplication::instance())
                app->own(janela);
            janela->Q_Inconsistencia->close();
            janela->Q_Inconsistencia->open();
            if (!janela->Q_Inconsistencia->isEmpty())
                janela->exec();
        } catch (...) {
            falha = std::current_exception();
        }
        // In all cases: the window goes and the table is emptied again.
        delete janela;
        db.exec(SqlZeraInconsistencia);
        if (falha)
            std::rethrow_exception(falha);
    } catch (const db::Abort&) {
    } catch (const std::exception& ex) {
        Mostra(QString::fromUtf8(ex.what()));
    } catch (...) {
        Mostra(QStringLiteral("Erro desconhecido"));
    }
}

void TF_Erro::Mostra(const QString& raw)
{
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
