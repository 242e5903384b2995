// The suite's main program, as far as the fiscal module needs one.
#include "HostApplication.h"
#include "HostSession.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// Runs `f` on the first top-level window of that object name once it is on screen.
void quandoNaTela(const QString& janela, std::function<void(QWidget*)> f, int tentativas = 100)
{
    QTimer::singleShot(100, [janela, f = std::move(f), tentativas]() mutable {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == janela && w->isVisible())
                return f(w);
        if (tentativas > 0)
            quandoNaTela(janela, std::move(f), tentativas - 1);
    });
}

void mostraAba(QWidget* janela, const char* abas, const QString& legenda)
{
    auto* t = janela->findChild<QTabWidget*>(QLatin1String(abas));
    for (int i = 0; t && i < t->count(); ++i)
        if (t->tabText(i).remove(u'&') == legenda)
            t->setCurrentIndex(i);
}

// What a user does to look at one period (for pictures of the demo): picks its row in the
// period list, presses "Altera", and shows a page of the detail window and a tab of its files.
// With `figura`, the window (or its part of that object name) is saved there as a picture and
// the program ends.
void abrePeriodo(const QString& periodo, const QString& pagina, const QString& arquivos, const QString& figura,
                 const QString& parte)
{
    quandoNaTela(QStringLiteral("F_ApuracaoIcmsIPI"), [=](QWidget* lista) {
        for (auto* v : lista->findChildren<QAbstractItemView*>()) {
            const QAbstractItemModel* m = v->model();
            for (int r = 0; m && r < m->rowCount(); ++r)
                for (int c = 0; c < m->columnCount(); ++c)
                    if (m->headerData(c, Qt::Horizontal).toString() == QLatin1String("Código")
                        && m->index(r, c).data().toString() == periodo)
                        v->setCurrentIndex(m->index(r, c));
        }
        quandoNaTela(QStringLiteral("F_ApuracaoIcmsIPIDetalhe"), [=](QWidget* detalhe) {
            if (!pagina.isEmpty())
                mostraAba(detalhe, "PageControl1", pagina);
            if (!arquivos.isEmpty())
                mostraAba(detalhe, "pgArquivos", arquivos);
            if (figura.isEmpty())
                return;
            QTimer::singleShot(1500, detalhe, [=] {
                QWidget* w = parte.isEmpty() ? detalhe : detalhe->findChild<QWidget*>(parte);
                if (!w || !w->grab().save(figura))
                    std::fprintf(stderr, "fiscal-host: no picture of %s\n", qPrintable(parte.isEmpty() ? periodo : parte));
                QCoreApplication::exit(0);
            });
        });
        if (auto* altera = lista->findChild<QAbstractButton*>(QStringLiteral("B_Altera")))
            altera->click();
    });
}

} // namespace

int main(int argc, char** argv)
{
    HostApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("fiscal-host"));
    QCommandLineParser cli;
    cli.addHelpOption();
    // No default value here: the help text would print it, password and all.
    cli.addOption({QStringLiteral("database"),
                   QStringLiteral("libpq connection string without a password (default: $FISCAL_DATABASE); the "
                                  "password comes from the libpq password file or PGPASSWORD"),
                   QStringLiteral("conninfo")});
    cli.addOption({QStringLiteral("company"), QStringLiteral("current company"), QStringLiteral("code"),
                   qEnvironmentVariable("FISCAL_COMPANY", QStringLiteral("1"))});
    cli.addOption({QStringLiteral("language"), QStringLiteral("1 Portuguese, 2 Spanish, 3 English"), QStringLiteral("n"),
                   qEnvironmentVariable("FISCAL_LANGUAGE", QStringLiteral("1"))});
    cli.addOption({QStringLiteral("module"), QStringLiteral("path of the fiscal module"), QStringLiteral("path"),
                   HostSession::defaultModulePath()});
    cli.addOption({QStringLiteral("modal"), QStringLiteral("show the apportionment window modally")});
    cli.addOption({QStringLiteral("period"), QStringLiteral("open that period of the list in the detail window"),
                   QStringLiteral("id")});
    cli.addOption({QStringLiteral("page"), QStringLiteral("with --period, the page of the detail window to show"),
                   QStringLiteral("caption")});
    cli.addOption({QStringLiteral("files"), QStringLiteral("with --period, the files tab to show (EFD, PGVAT, ...)"),
                   QStringLiteral("caption")});
    cli.addOption({QStringLiteral("picture"), QStringLiteral("with --period, save a picture of the window and end"),
                   QStringLiteral("file.png")});
    cli.addOption({QStringLiteral("part"), QStringLiteral("with --picture, only the part of that object name"),
                   QStringLiteral("name")});
    cli.process(app);

    const int company = cli.value(QStringLiteral("company")).toInt();
    const int language = cli.value(QStringLiteral("language")).toInt();
    int rc = 0;
    try {
        QString conninfo = qEnvironmentVariable("FISCAL_DATABASE");
        if (cli.isSet(QStringLiteral("database"))) {
            conninfo = cli.value(QStringLiteral("database"));
            HostSession::refusePasswordOnCommandLine(conninfo);
        }
        HostSession host;
        host.connect(conninfo, company);
        host.writeHandOff(HostSession::standardParameters(host.handle(), company, language));
        host.loadModule(cli.value(QStringLiteral("module")));
        host.dbSync();
        if (cli.isSet(QStringLiteral("period")))
            abrePeriodo(cli.value(QStringLiteral("period")), cli.value(QStringLiteral("page")),
                        cli.value(QStringLiteral("files")), cli.value(QStringLiteral("picture")),
                        cli.value(QStringLiteral("part")));
        host.showApportionment(cli.isSet(QStringLiteral("modal")));
        if (!cli.isSet(QStringLiteral("modal")))
            rc = QApplication::exec();
        host.libExit();
        host.unloadModule();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fiscal-host: %s\n", e.what());
        if (qEnvironmentVariableIsEmpty("FISCAL_HOST_QUIET"))
            QMessageBox::critical(nullptr, QStringLiteral("Erro"), QString::fromUtf8(e.what()));
        return 1;
    }
    return rc;
}
