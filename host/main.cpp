// The suite's main program, as far as the fiscal module needs one.
#include "HostApplication.h"
#include "HostSession.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>

#include <cstdio>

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
