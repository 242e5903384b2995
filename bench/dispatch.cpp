/*
 * Drives one file generator through the period detail window, with its widgets pressed by code,
 * and measures the trip. prepareDispatch runs first, on its own connection, and puts the period in
 * the state the buttons expect. runDispatch then opens the period from the list; a callback on the
 * detail window fills in the path and clicks, and a nested callback serves a generator window if
 * one appears. Answerer feeds the message boxes raised on the way. The stamp and the stored copy's
 * hash are read back from the database once the windows are gone.
 */
#include "dispatch.h"
#include "window.h"

#include "DataModule.h"
#include "ModuleApplication.h"
#include "apportionment/ApuracaoIcmsIPI.h"
#include "apportionment/ApuracaoIcmsIPIDetalhe.h"
#include "db/Query.h"
#include "declarations/dief/ExportacaoDIEF.h"
#include "forms/PrintForm5.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <sys/resource.h>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

// The tab of each generator: its path field, its generate button and the period's columns of
// its generation stamp and of its stored copy.
struct Aba {
    const char* campo;
    const char* botao;
    // Suffix of the usuario_geracao_ and data_geracao_ columns, lowercased by runDispatch before
    // use.
    const char* carimbo;
    const char* arquivo; // nullptr: the period keeps no copy
};

Aba abaDe(const QString& name)
{
    // A prefix match, so each EFD layout shares this tab; runDispatch checks the layout itself.
    if (name.startsWith(QLatin1String("efd-")))
        return {"EdtSalvarEmEFD", "SpeedButton10", "EFD", "ARQUIVO_EFD_FISCAL"};
    if (name == QLatin1String("sintegra"))
        return {"EdtSalvarEmSintegra", "SpeedButton12", "SINTEGRA", "ARQUIVO_SINTEGRA"};
    if (name == QLatin1String("gia"))
        return {"EdtSalvarEmGIA", "b_GerarArquivoGIA", "GIA", "ARQUIVO_GIA"};
    if (name == QLatin1String("dime"))
        return {"EdtSalvarEmDIME", "b_GerarArquivoDIME", "DIME", nullptr};
    if (name == QLatin1String("dma"))
        return {"EdtSalvarEmDma", "b_GerarArquivoDMA", "DMA", nullptr};
    if (name == QLatin1String("dief"))
        return {"edtSalvarEmDIEF", "b_GerarArquivoDIEF", "DIEF", "ARQUIVO_DIEF"};
    // Reached by every name not matched above, so a new generator needs its own case before this
    // line or it would press the PGVAT button.
    return {"EdtSalvarEmPGVAT", "b_GerarArquivoPGVAT", "PGVAT", "ARQUIVO_PGVAT"};
}

// A generator window as the clerk uses it: the responsible typed where the DIEF proposes none,
// the window's generate button (the one of the two its toolbar shows) pressed, then closed.
void geraNaJanela(fiscal::TF_Print_Form5& w, int idApuracao)
{
    if (auto* dief = qobject_cast<fiscal::TF_ExportacaoDIEF*>(&w); dief && dief->dbeContador->text().trimmed().isEmpty()) {
        db::Query p(fiscal::database(),
                    QStringLiteral("select a.nome_contador, tresk.so_numero(a.cpf_contador) cpf_contador, a.crc_contador, "
                                   "e.uf from tresk_fis.apuracao_icms a join tresk_fis.empresa e on "
                                   "e.codigo_empresa = a.codigo_empresa where a.id_apuracao_icms = :id"));
        p.paramByName(QStringLiteral("id")).setAsInteger(idApuracao);
        p.open();
        dief->dbeContador->setText(p.field(0).asString());
        dief->dbeCpf->setText(p.field(1).asString());
        dief->dbeCRC->setText(p.field(2).asString());
        dief->dbeUF->setText(p.field(3).asString());
    }
    // The click may destroy the window, so it is watched through a QPointer, which turns null, and
    // w is not touched again afterwards.
    QPointer<fiscal::TF_Print_Form5> janela = &w;
    (w.B_Imprime->isVisible() ? w.B_Imprime : w.B_Visualiza)->click();
    if (janela && janela->isVisible())
        janela->close();
}

// Reads one expression from the period's row as text, empty when there is no such row. The
// expression is spliced into the SQL, so it has to come from program text; the id is bound.
QString colunaDoPeriodo(int idApuracao, const QString& expressao)
{
    db::Query q(fiscal::database(),
                QStringLiteral("select %1 from tresk_fis.apuracao_icms where id_apuracao_icms = :id").arg(expressao));
    q.paramByName(QStringLiteral("id")).setAsInteger(idApuracao);
    q.open();
    return q.eof() ? QString() : q.field(0).asString();
}

} // namespace

dialogs::Button Answerer::show(dialogs::Kind kind, const QString& text, dialogs::Buttons buttons,
                               const QString& caption, QWidget* parent)
{
    if (!m_dispatch)
        return RecordingService::show(kind, text, buttons, caption, parent);
    // The detail window's notices before the generator take no answer of the script.
    const std::vector<dialogs::Button> script = answers;
    // A notice is shown with an empty script and the saved one is put back after it, so the
    // leading No is still there for the first question. The contingency question gets its own Yes
    // in front of the script, which leaves that No for the question that follows. After a
    // confirmation nothing is restored.
    if (kind != dialogs::Kind::Confirmation)
        answers.clear();
    else if (text.startsWith(QLatin1String("Encontramos notas em Contingência")))
        answers.insert(answers.begin(), dialogs::Yes);
    const dialogs::Button b = RecordingService::show(kind, text, buttons, caption, parent);
    if (kind != dialogs::Kind::Confirmation)
        answers = script;
    return b;
}

void prepareDispatch(PGconn* owner, int idApuracao)
{
    const QByteArray id = QByteArray::number(idApuracao);
    const char* values[1] = {id.constData()};
    // The coalesce calls keep a user or date already present, so preparing a closed period again
    // changes none of them.
    PGresult* r = PQexecParams(owner,
                               "update tresk_fis.apuracao_icms set usuario_apuracao = coalesce(usuario_apuracao, "
                               "'FISCAL'), data_apuracao = coalesce(data_apuracao, localtimestamp(0)), "
                               "usuario_fechamento = coalesce(usuario_fechamento, 'FISCAL'), "
                               "data_fechamento = coalesce(data_fechamento, localtimestamp(0)) "
                               "where id_apuracao_icms = $1::int",
                               1, nullptr, values, nullptr, nullptr, 0);
    // An UPDATE that matches no row still succeeds, so the row count is checked too; an unknown id
    // fails here, with no server message to append.
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK && QByteArray(PQcmdTuples(r)) == "1";
    // Copied before PQclear, which frees the text along with the result.
    const std::string m = PQresultErrorMessage(r);
    PQclear(r);
    if (!ok)
        throw std::runtime_error("the period could not be readied for the dispatch: " + m);
}

DispatchResult runDispatch(const QString& name, int empresa, int idApuracao, const QString& path)
{
    using namespace fiscal;
    DispatchResult out;
    ModuleApplication::instance()->setExceptionHandler(
        [&out](QObject*, const std::exception& e) { out.errors << QString::fromUtf8(e.what()); });
    const Aba aba = abaDe(name);

    auto* lista = abreListaNoPeriodo(empresa, idApuracao);
    // The EFD button opens the window of the period's own layout.
    const QString versao = lista->MainTable->fieldByName(QStringLiteral("VERSAO_EFD")).asString();
    // For "efd-019", mid(4) gives "019", which must equal the period's VERSAO_EFD; otherwise the
    // run would time a different layout from the one named.
    if (name.startsWith(QLatin1String("efd-")) && name.mid(4) != versao)
        throw std::runtime_error("the EFD button of this period runs layout " + versao.toStdString() + ", not "
                                 + name.mid(4).toStdString());

    bool clicou = false;
    QElapsedTimer abertura;
    // Registered before B_Altera is clicked, because the detail window is handled while that click
    // is still running.
    AoMostrar<TF_ApuracaoIcmsIPIDetalhe> detalhe([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        out.openSeconds = static_cast<double>(abertura.nsecsElapsed()) / 1e9;
        QApplication::setActiveWindow(&d);
        QElapsedTimer pagina;
        pagina.start();
        d.PageControl1->setCurrentWidget(d.TabSheet4);
        out.pageSeconds = static_cast<double>(pagina.nsecsElapsed()) / 1e9;
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        // ru_maxrss is a high-water mark in kilobytes on Linux. Taken before the generate click,
        // it leaves out the memory of the generation.
        out.pathPeakMegabytes = static_cast<double>(u.ru_maxrss) / 1024.0;
        d.findChild<QLineEdit*>(QLatin1String(aba.campo))->setText(path);
        // Has to exist before the click below, which does not return while a modal generator
        // window is open.
        AoMostrar<TF_Print_Form5> gerador([idApuracao](TF_Print_Form5& w) { geraNaJanela(w, idApuracao); });
        QElapsedTimer t;
        t.start();
        d.findChild<QPushButton*>(QLatin1String(aba.botao))->click();
        out.clickSeconds = static_cast<double>(t.nsecsElapsed()) / 1e9;
        clicou = true;
        // What the click left unsaved is dropped, as the clerk closing without saving.
        lista->MainTable->cancel();
        lista->MainTable->cancelUpdates();
        d.close();
    });
    abertura.start();
    lista->B_Altera->click();
    delete lista;
    // The flag is set after the generate click returns, so a detail window that never appeared is
    // reported here and not as a run of zero seconds.
    if (!clicou)
        throw std::runtime_error("the period detail window did not open");

    // For the EFD tab this reads usuario_geracao_efd and data_geracao_efd. concat_ws skips nulls,
    // so a period without a stamp gives an empty string.
    out.stamp = colunaDoPeriodo(idApuracao, QStringLiteral("concat_ws(' ', usuario_geracao_%1, "
                                                           "to_char(data_geracao_%1, 'DD/MM/YYYY HH24:MI:SS'))")
                                                .arg(QString::fromLatin1(aba.carimbo).toLower()));
    if (aba.arquivo)
        out.storedMd5 = colunaDoPeriodo(idApuracao, QStringLiteral("md5(%1)").arg(QLatin1String(aba.arquivo)));
    return out;
}

} // namespace bench
