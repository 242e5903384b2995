#include "generators.h"

#include "DataModule.h"
#include "db/Error.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "declarations/dief/ExportacaoDIEF.h"
#include "declarations/dime/ExportacaoDIME.h"
#include "declarations/dma/ExportacaoDMA.h"
#include "declarations/gia/ExportacaoNovaGIA.h"
#include "declarations/pgvat/ExportacaoPGVAT.h"
#include "declarations/sintegra/ExportacaoSintegra.h"
#include "efd/current/Run019.h"
#include "efd/first/Run002.h"
#include "efd/first/Run004.h"
#include "efd/layouts005/Run005.h"
#include "efd/layouts010/Run010.h"

#include <QLineEdit>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace bench {

QStringList generatorNames()
{
    QStringList names;
    for (int l = 2; l <= 19; ++l)
        names << QStringLiteral("efd-%1").arg(l, 3, 10, QLatin1Char('0'));
    names << QStringLiteral("sintegra") << QStringLiteral("gia") << QStringLiteral("dime") << QStringLiteral("dma")
          << QStringLiteral("dief") << QStringLiteral("pgvat");
    return names;
}

QString takeGenerator(QStringList& args, bool* dispatch)
{
    if (args.contains(QStringLiteral("--list-generators"))) {
        std::printf("%s\n", generatorNames().join(u'\n').toUtf8().constData());
        std::exit(0);
    }
    QString name = QStringLiteral("efd-019");
    const qsizetype g = args.indexOf(QStringLiteral("--generator")), d = args.indexOf(QStringLiteral("--dispatch"));
    *dispatch = d >= 0;
    if (g >= 0 && d >= 0) {
        std::fprintf(stderr, "efd_month: --generator and --dispatch exclude each other\n");
        std::exit(2);
    }
    const qsizetype i = d >= 0 ? d : g;
    if (i < 0)
        return name;
    if (i + 1 >= args.size() || !generatorNames().contains(args[i + 1])) {
        std::fprintf(stderr, "efd_month: %s takes one of %s\n", args[i].toUtf8().constData(),
                     generatorNames().join(QStringLiteral(", ")).toUtf8().constData());
        std::exit(2);
    }
    name = args[i + 1];
    args.remove(i, 2);
    return name;
}

namespace {

// A column of the company's row, as the period list's company query shows it.
QString empresaColuna(int empresa, const QString& coluna)
{
    db::Query q(fiscal::database(),
                QStringLiteral("select %1 from tresk_fis.empresa where codigo_empresa = :e").arg(coluna));
    q.paramByName(QStringLiteral("e")).setAsInteger(empresa);
    q.open();
    return q.eof() ? QString() : q.field(0).asString();
}

// The window registered in its global while it runs, as the period detail window does.
template <typename T>
struct Registered {
    T*& slot;
    Registered(T*& s, T* w) : slot(s) { slot = w; }
    ~Registered() { slot = nullptr; }
};

void runEfd(int leiaute, int empresa, int idApuracao, const QDate& ini, const QDate& fim, const QString& path)
{
    db::Connection& c = fiscal::database();
    if (leiaute <= 4) {
        // The first generation files the current company, as the period window leaves it.
        c.exec(QStringLiteral("call pkg_tresk.set_empresa(:e)"), {{QStringLiteral("e"), empresa}});
        const QStringList empresas{QString::number(empresa)};
        if (leiaute == 4) {
            efd::Opcoes004 o;
            o.empresas = empresas;
            o.dataInicial = ini;
            o.dataFinal = fim;
            o.dataBase = fim;
            o.caminhoArquivo = path;
            efd::Run004(c, o).execute();
        } else {
            efd::Opcoes002 o;
            o.leiaute = leiaute;
            o.empresas = empresas;
            o.dataInicial = ini;
            o.dataFinal = fim;
            o.dataBase = fim;
            o.caminhoArquivo = path;
            efd::Run002(c, o).execute();
        }
    } else if (leiaute <= 9) {
        efd::Opcoes005 o;
        o.leiaute = leiaute;
        efd::Run005(c, empresa, idApuracao, ini, fim, path, o).execute();
    } else if (leiaute <= 13 || leiaute == 16) {
        efd::Opcoes010 o;
        o.leiaute = leiaute;
        efd::Run010(c, empresa, idApuracao, ini, fim, path, o).execute();
    } else {
        efd::Opcoes019 o;
        o.leiaute = leiaute;
        efd::Run019(c, empresa, idApuracao, ini, fim, path, o).execute();
    }
}

} // namespace

namespace {

void runOne(const QString& name, int empresa, int idApuracao, const QDate& ini, const QDate& fim, const QString& path)
{
    using namespace fiscal;
    if (name.startsWith(QLatin1String("efd-"))) {
        runEfd(name.mid(4).toInt(), empresa, idApuracao, ini, fim, path);
    } else if (name == QLatin1String("sintegra")) {
        TF_ExportacaoSintegra w;
        w.v_empresa = empresa;
        w.v_data_inicial = ini;
        w.v_data_final = fim;
        w.v_arquivo = path;
        w.v_uf_empresa = empresaColuna(empresa, QStringLiteral("uf"));
        w.abreArquivo = [](const QString&) {};
        w.FormShow();
        w.ExecutaEventoVisualizaFilho();
    } else if (name == QLatin1String("gia")) {
        // The company's preferred variant, as the period detail window picks the window.
        std::unique_ptr<TF_ExportacaoNovaGIA> w;
        if (empresaColuna(empresa, QStringLiteral("versao_pref")) == QLatin1String("0210")) {
            auto w0210 = std::make_unique<TF_ExportacaoNovaGIA0210>();
            w0210->v_id_apuracao = idApuracao;
            w = std::move(w0210);
        } else {
            w = std::make_unique<TF_ExportacaoNovaGIA>();
        }
        const Registered<TF_ExportacaoNovaGIA> r(F_ExportacaoNovaGIA, w.get());
        w->v_empresa = empresa;
        w->v_data_inicial = ini;
        w->v_data_final = fim;
        w->v_arquivo = path;
        w->B_VisualizaClick();
    } else if (name == QLatin1String("dime")) {
        TF_ExportacaoDIME w(nullptr, empresa, idApuracao, ini, fim, path);
        w.B_VisualizaClick();
    } else if (name == QLatin1String("dma")) {
        TF_ExportacaoDMA w(nullptr, empresa, idApuracao, ini, fim, path);
        w.GerarArquivo();
    } else if (name == QLatin1String("dief")) {
        // The period row as the period list holds it, with the accountant the period names.
        db::Query periodo(fiscal::database(),
                          QStringLiteral("select a.id_apuracao_icms, a.codigo_empresa, a.mes, a.data_inicial, "
                                         "a.data_final, a.usuario_geracao_dief, a.data_geracao_dief, a.nome_contador, "
                                         "tresk.so_numero(a.cpf_contador) cpf_contador, a.crc_contador, e.uf "
                                         "from tresk_fis.apuracao_icms a join tresk_fis.empresa e "
                                         "on e.codigo_empresa = a.codigo_empresa where a.id_apuracao_icms = :id"));
        periodo.paramByName(QStringLiteral("id")).setAsInteger(idApuracao);
        periodo.open();
        TF_ExportacaoDIEF w(nullptr, periodo, empresa, path);
        const Registered<TF_ExportacaoDIEF> r(F_ExportacaoDIEF, &w);
        w.FormShow();
        // A company without a fiscal-year configuration nor an earlier DIEF proposes no
        // responsible: the clerk types the accountant the period already names.
        if (w.dbeContador->text().trimmed().isEmpty()) {
            w.dbeContador->setText(periodo.fieldByName(QStringLiteral("NOME_CONTADOR")).asString());
            w.dbeCpf->setText(periodo.fieldByName(QStringLiteral("CPF_CONTADOR")).asString());
            w.dbeCRC->setText(periodo.fieldByName(QStringLiteral("CRC_CONTADOR")).asString());
            w.dbeUF->setText(periodo.fieldByName(QStringLiteral("UF")).asString());
        }
        w.ExecutaEventoVisualizaFilho();
    } else if (name == QLatin1String("pgvat")) {
        TF_ExportacaoPGVAT w(nullptr, empresa, idApuracao, ini, fim, path);
        w.ExecutaEventoImprimeFilho();
    }
}

} // namespace

void runGenerator(const QString& name, int empresa, int idApuracao, const QDate& ini, const QDate& fim,
                  const QString& path)
{
    try {
        runOne(name, empresa, idApuracao, ini, fim, path);
    } catch (const db::Abort&) {
        // A refusal has told the user why: say it instead of "Operation aborted".
        QString why;
        if (auto* r = dynamic_cast<dialogs::RecordingService*>(&dialogs::service()))
            why = r->texts().join(QStringLiteral(" / "));
        throw std::runtime_error("the run refused the period: " + why.toStdString());
    }
}

} // namespace bench
