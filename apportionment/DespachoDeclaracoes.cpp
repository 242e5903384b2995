/*
 * Produces the tax declaration files of a period from the buttons of the detail window. A handler
 * checks the period and the path, writes pending edits to the database and opens a generator
 * window, which is registered in its module-wide pointer while it works. The EFD run picks its
 * window from a table by layout code. All runs but DIEF pass through geraECarimba, which stamps
 * the period once a new file is really there and hands it to GravaArquivoGerado for storing; the
 * DIEF window does this itself. ligaArquivos has to connect the buttons first.
 */
#include "DespachoDeclaracoes.h"

#include "ApuracaoComum.h"
#include "ApuracaoIcmsIPI.h"
#include "ApuracaoIcmsIPIDetalhe.h"
#include "DataModule.h"
#include "GlobalRoutines.h"
#include "ModuleApplication.h"
#include "SqlCatalog.h"
#include "db/Query.h"
#include "declarations/dief/ExportacaoDIEF.h"
#include "declarations/dime/ExportacaoDIME.h"
#include "declarations/dma/ExportacaoDMA.h"
#include "declarations/gia/ExportacaoNovaGIA.h"
#include "declarations/pgvat/ExportacaoPGVAT.h"
#include "declarations/sintegra/ExportacaoSintegra.h"
#include "dialogs/Dialogs.h"
#include "efd/current/ExportacaoEFD312.h"
#include "efd/current/ExportacaoEFD316.h"
#include "efd/current/ExportacaoEFD318.h"
#include "efd/current/ExportacaoEFD322.h"
#include "efd/first/ExportacaoEFD002.h"
#include "efd/first/ExportacaoEFD004.h"
#include "efd/layouts005/ExportacaoEFD005.h"
#include "efd/layouts010/ExportacaoEFD010.h"
#include "efd/layouts014/ExportacaoEFD303.h"
#include "efd/layouts014/ExportacaoEFD306.h"
#include "forms/DialogoSalvar.h"
#include "textfile/TaxFile.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <sys/stat.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace fiscal {

namespace {

// Loads a statement by its bare name: "Q_ValidaOps" is read from "apportionment/Q_ValidaOps.sql".
// The text can still hold a placeholder for the caller to fill, as the stamp in geraECarimba does.
QString sql(const char* name) { return sqlText(QStringLiteral("apportionment/%1.sql").arg(QLatin1String(name))); }

// A generator window of one click, registered in its module-wide reference while it works.
template <class W, class F>
void comJanela(W*& referencia, std::unique_ptr<W> janela, F usa)
{
    // Clears the module-wide pointer on every way out, an exception included. The guard is a local
    // and the window a parameter, so the pointer is null before the window is destroyed and cannot
    // be left dangling.
    struct Registro {
        W*& r;
        ~Registro() { r = nullptr; }
    } registro{referencia};
    // Set before the window is used, so code that runs while it works can reach it through the
    // module-wide pointer.
    referencia = janela.get();
    usa(*janela);
}

// Layouts "008" on: Create(owner, company, period, record-1010 flag, dates, path, account),
// owned by the application object (no parent widget), shown modally and released.
template <class W>
std::function<QVariant(const ArgumentosEFD&)> comoLayout008(W*& referencia, bool devolveConta = false)
{
    // The opener is kept in the table long after this call returns. It therefore refers to the
    // module-wide pointer itself, not to the value the pointer had when the table was built.
    return [&referencia, devolveConta](const ArgumentosEFD& a) {
        QVariant conta;
        comJanela(referencia,
                  std::make_unique<W>(nullptr, a.codigoEmpresa, a.idApuracaoIcms, a.geraBloco1010, a.dataInicial,
                                      a.dataFinal, a.caminhoArquivo, a.contaContabil),
                  [&](W& janela) {
                      janela.exec();
                      // The account is read after the modal run ends and while the window still
                      // exists. Without devolveConta the result is an empty QVariant, which
                      // GravaArquivoGerado does not use for those layouts.
                      if (devolveConta)
                          conta = janela.getContaContabil();
                  });
        return conta;
    };
}

// Layouts "005" and "006": Create(owner, company, period, dates, path); "007" also takes the
// record-1010 flag. Neither takes the period's account.
template <class W>
std::function<QVariant(const ArgumentosEFD&)> comoLayout005(W*& referencia)
{
    // The empty result means that these layouts hand no account back.
    return [&referencia](const ArgumentosEFD& a) {
        comJanela(referencia,
                  std::make_unique<W>(nullptr, a.codigoEmpresa, a.idApuracaoIcms, a.dataInicial, a.dataFinal,
                                      a.caminhoArquivo),
                  [](W& janela) { janela.exec(); });
        return QVariant();
    };
}

// Differs from comoLayout005 by the record-1010 flag between the period id and the dates. Company,
// id and flag are neighbouring numbers, so a swapped order could compile and still give a wrong
// file.
template <class W>
std::function<QVariant(const ArgumentosEFD&)> comoLayout007(W*& referencia)
{
    return [&referencia](const ArgumentosEFD& a) {
        comJanela(referencia,
                  std::make_unique<W>(nullptr, a.codigoEmpresa, a.idApuracaoIcms, a.geraBloco1010, a.dataInicial,
                                      a.dataFinal, a.caminhoArquivo),
                  [](W& janela) { janela.exec(); });
        return QVariant();
    };
}

// Layouts "002" to "004": a plain form owned by the detail window; it takes the company, the
// dates and the path through GerenciarExportacaoEFD, which shows it modally.
template <class W>
std::function<QVariant(const ArgumentosEFD&)> comoLayout002(W*& referencia)
{
    // The detail window is the owner, yet the unique_ptr still destroys the form at the end of the
    // click. A Qt object deleted early removes itself from its parent, so it is not deleted twice.
    return [&referencia](const ArgumentosEFD& a) {
        comJanela(referencia, std::make_unique<W>(a.dono), [&a](W& janela) {
            janela.GerenciarExportacaoEFD(a.codigoEmpresa, a.dataInicial, a.dataFinal, a.caminhoArquivo);
        });
        return QVariant();
    };
}

// Step before a generator: the period is still in the state the window shows (else the window
// shows it as stored and the click stops), and the clerk's pending edits are written, only
// where the clerk changed them; the run then reads the period from the database.
void gravaPendencias(TF_ApuracaoIcmsIPIDetalhe& w, db::Query& t)
{
    // The check stands outside the try block: if it stops the click, nothing has been written and
    // there is nothing to undo.
    w.TravaEstadoDoPeriodo(false);
    db::Connection& conn = t.connection();
    try {
        // A row that is not in edit has nothing to post. For one that is, post moves the typed
        // values into the dataset and applyUpdates sends them to the database.
        if (db::editing(t)) {
            t.post();
            t.applyUpdates();
        }
        // Also commits work that was already open on this connection, so the generator reads a
        // settled state.
        if (conn.inTransaction())
            conn.commit();
    } catch (...) {
        // The rollback comes first, then the row returns to edit so that the clerk can go on from
        // there. That second step is silenced because a failure in it would hide the original
        // error, which is thrown on to the caller.
        apuracao::desfaz(conn);
        if (!db::editing(t))
            apuracao::silenciosamente([&] { t.edit(); });
        throw;
    }
    // The pending changes are marked as written only after the commit has succeeded; doing it
    // earlier would lose track of them if the commit failed.
    t.commitUpdates();
}

// Accepts null. A field on a hidden tab or a disabled one is skipped, since it could not take the
// focus.
void focaSePuder(QWidget* w)
{
    if (w && w->isVisible() && w->isEnabled())
        w->setFocus();
}

// A declaration's window for the period's company, id and dates, writing to `caminho`.
template <class W>
std::unique_ptr<W> janelaDoPeriodo(db::Query& t, const QString& caminho)
{
    // Built without a parent, so the returned pointer is the sole owner. The fields are read at
    // the time of the call, which is why callers build the window after the pending edits are
    // written.
    return std::make_unique<W>(nullptr, static_cast<int>(t[QStringLiteral("CODIGO_EMPRESA")].asInteger()),
                               static_cast<int>(t[QStringLiteral("ID_APURACAO_ICMS")].asInteger()),
                               t[QStringLiteral("DATA_INICIAL")].asDate(), t[QStringLiteral("DATA_FINAL")].asDate(),
                               caminho);
}

// The files are made from a closed period only.
bool periodoFechado(db::Query& t, const char* arquivo, QWidget* pai)
{
    // A null closing date means the period is still open. The caller must stop on false; the clerk
    // has already been told why.
    if (!t[QStringLiteral("DATA_FECHAMENTO")].isNull())
        return true;
    dialogs::information(QStringLiteral("Atenção! Para gerar o Arquivo %1 é necessário que a Apuração ICMS para "
                                        "este período esteja Fechada! Por favor, verifique! ")
                             .arg(QLatin1String(arquivo)),
                         pai);
    return false;
}

// A path of blanks counts as empty. The message is decoded as UTF-8, so it may carry accents, and
// the focus then goes to the field to be filled.
bool caminhoInformado(QLineEdit* campo, const char* aviso, QWidget* pai)
{
    if (!campo->text().trimmed().isEmpty())
        return true;
    dialogs::information(QString::fromUtf8(aviso), pai);
    focaSePuder(campo);
    return false;
}

// The start of the DMA, DIME and DIEF runs: a closed period, its pending edits written, a path.
bool prontoParaGerar(TF_ApuracaoIcmsIPIDetalhe& pai, db::Query& t, const char* arquivo, QLineEdit* campo)
{
    // The order matters to the clerk: an open period stops the run before anything is written,
    // while an empty path stops it after the pending edits are already stored.
    if (!periodoFechado(t, arquivo, &pai))
        return false;
    gravaPendencias(pai, t);
    return caminhoInformado(campo, "Por favor especifique o arquivo antes de continuar.", &pai);
}

// The proposed name of a monthly file: `prefixo`, the period's month and ".txt".
QString nomeDoMes(db::Query& t, const char* prefixo)
{
    // The month is padded to two digits: a period starting in March with the prefix "EFD-" gives
    // "EFD-03.txt", one in November "EFD-11.txt". The year is not part of the name.
    const int m = t[QStringLiteral("DATA_INICIAL")].asDate().month();
    return QLatin1String(prefixo) + QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')) + QStringLiteral(".txt");
}

} // namespace

// ---- EFD dispatch table -------------------------------------------------------------------------

const std::vector<JanelaEFD>& tabelaJanelasEFD()
{
    // A row gets its window as an opener, e.g. comoLayout008(F_ExportacaoEFD318); "008" and
    // "009" pass devolveConta, their account replacing the period's.
    static const std::vector<JanelaEFD> tabela = {
        {QStringLiteral("002"), QStringLiteral("TF_ExportacaoEFD202"), comoLayout002(F_ExportacaoEFD202)},
        {QStringLiteral("003"), QStringLiteral("TF_ExportacaoEFD"), comoLayout002(F_ExportacaoEFD)},
        {QStringLiteral("004"), QStringLiteral("TF_ExportacaoEFD203"), comoLayout002(F_ExportacaoEFD203)},
        {QStringLiteral("005"), QStringLiteral("TF_ExportacaoEFD204B"), comoLayout005(F_ExportacaoEFD204B)},
        {QStringLiteral("006"), QStringLiteral("TF_ExportacaoEFD209B"), comoLayout005(F_ExportacaoEFD209B)},
        {QStringLiteral("007"), QStringLiteral("TF_ExportacaoEFD211"), comoLayout007(F_ExportacaoEFD211)},
        {QStringLiteral("008"), QStringLiteral("TF_ExportacaoEFD213"), comoLayout008(F_ExportacaoEFD213, true)},
        {QStringLiteral("009"), QStringLiteral("TF_ExportacaoEFD214"), comoLayout008(F_ExportacaoEFD214, true)},
        {QStringLiteral("010"), QStringLiteral("TF_ExportacaoEFD218"), comoLayout008(F_ExportacaoEFD218)},
        {QStringLiteral("011"), QStringLiteral("TF_ExportacaoEFD219"), comoLayout008(F_ExportacaoEFD219)},
        {QStringLiteral("012"), QStringLiteral("TF_ExportacaoEFD221"), comoLayout008(F_ExportacaoEFD221)},
        {QStringLiteral("013"), QStringLiteral("TF_ExportacaoEFD301"), comoLayout008(F_ExportacaoEFD301)},
        {QStringLiteral("014"), QStringLiteral("TF_ExportacaoEFD303"), comoLayout008(F_ExportacaoEFD303)},
        {QStringLiteral("015"), QStringLiteral("TF_ExportacaoEFD306"), comoLayout008(F_ExportacaoEFD306)},
        {QStringLiteral("016"), QStringLiteral("TF_ExportacaoEFD308"), comoLayout008(F_ExportacaoEFD308)},
        {QStringLiteral("017"), QStringLiteral("TF_ExportacaoEFD312"), comoLayout008(F_ExportacaoEFD312)},
        {QStringLiteral("018"), QStringLiteral("TF_ExportacaoEFD316"), comoLayout008(F_ExportacaoEFD316)},
        {QStringLiteral("019"), QStringLiteral("TF_ExportacaoEFD318"), comoLayout008(F_ExportacaoEFD318)},
        {QStringLiteral("020"), QStringLiteral("TF_ExportacaoEFD322"), comoLayout008(F_ExportacaoEFD322)},
        {QStringLiteral("021"), QStringLiteral("TF_ExportacaoEFD324"), comoLayout008(F_ExportacaoEFD324)},
    };
    // The table is built once, on the first call, and lives until the program ends. The row
    // pointers that janelaEFD returns therefore stay valid.
    return tabela;
}

// The code is compared as exact text: "018" finds the TF_ExportacaoEFD316 row, while "18" or "022"
// finds none. Callers must handle the null result.
const JanelaEFD* janelaEFD(const QString& versao)
{
    for (const JanelaEFD& j : tabelaJanelasEFD())
        if (j.versao == versao)
            return &j;
    return nullptr;
}

// ---- Files ----------------------------------------------------------------------------------

namespace {

// True only for an existing regular file; an empty path, a missing file and a directory all give
// false. The path is converted to the encoding of the file system before the system call.
bool existeArquivo(const QString& caminho)
{
    struct stat st {};
    return !caminho.isEmpty() && ::stat(QFile::encodeName(caminho).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

// ---- Wiring -----------------------------------------------------------------------------------

void TF_ApuracaoIcmsIPIDetalhe::ligaArquivos()
{
    // Finds a button by its object name and connects it. A missing button raises an error at
    // wiring time instead of leaving a button that does nothing. Calling ligaArquivos twice would
    // connect the buttons twice, and one click would then run its handler twice.
    const auto liga = [this](const char* nome, void (TF_ApuracaoIcmsIPIDetalhe::*tratador)()) {
        auto* b = findChild<QAbstractButton*>(QString::fromLatin1(nome));
        if (!b)
            throw std::logic_error(std::string("no button ") + nome);
        // Handlers may throw, for example when gravaPendencias passes a failed write on, and Qt
        // does not support exceptions leaving a slot. That is why the handler runs inside guarded.
        connect(b, &QAbstractButton::clicked, this,
                [this, tratador] { guarded(this, [this, tratador] { (this->*tratador)(); }); });
    };
    liga("SpeedButton10", &TF_ApuracaoIcmsIPIDetalhe::SpeedButton10Click);
    liga("SpeedButton12", &TF_ApuracaoIcmsIPIDetalhe::SpeedButton12Click);
    liga("b_GerarArquivoGIA", &TF_ApuracaoIcmsIPIDetalhe::b_GerarArquivoGIAClick);
    liga("b_GerarArquivoDMA", &TF_ApuracaoIcmsIPIDetalhe::b_GerarArquivoDMAClick);
    liga("b_GerarArquivoDIME", &TF_ApuracaoIcmsIPIDetalhe::b_GerarArquivoDIMEClick);
    liga("b_GerarArquivoPGVAT", &TF_ApuracaoIcmsIPIDetalhe::b_GerarArquivoPGVATClick);
    liga("b_GerarArquivoDIEF", &TF_ApuracaoIcmsIPIDetalhe::b_GerarArquivoDIEFClick);
    liga("b_diretorioEFD", &TF_ApuracaoIcmsIPIDetalhe::b_diretorioEFDClick);
    liga("b_diretorioSintegra", &TF_ApuracaoIcmsIPIDetalhe::b_diretorioSintegraClick);
    liga("b_diretorioGIA", &TF_ApuracaoIcmsIPIDetalhe::b_diretorioGIAClick);
    liga("b_diretorioDMA", &TF_ApuracaoIcmsIPIDetalhe::b_diretorioDMAClick);
    liga("b_diretorioDIME", &TF_ApuracaoIcmsIPIDetalhe::b_diretorioDIMEClick);
    liga("b_diretorioPGVAT", &TF_ApuracaoIcmsIPIDetalhe::b_diretorioPGVATClick);
    // Object names are matched with their case: this one has a capital D after the underscore,
    // unlike the other folder buttons.
    liga("b_DiretorioDIEF", &TF_ApuracaoIcmsIPIDetalhe::b_DiretorioDIEFClick);
}

// ---- Document checks --------------------------------------------------------------------------

bool TF_ApuracaoIcmsIPIDetalhe::ExisteNotaContingencia()
{
    // Counts the notes for the period of the current row; one is enough for true. The EFD button
    // does not call this method but reads the same count together with another one.
    db::Query& t = lista();
    db::Query q(database(), sql("ExisteNotaContingencia"));
    q.objectName = QStringLiteral("QryNotaContingencia");
    apuracao::verificaNoPeriodo(q, t);
    q.open();
    return q[QStringLiteral("total")].asInteger() >= 1;
}

// ---- EFD --------------------------------------------------------------------------------------

void TF_ApuracaoIcmsIPIDetalhe::SpeedButton10Click()
{
    // The checks run from those that need no input to those tied to a layout, and a refusal
    // returns at once. Pending edits are written only after the last check, so a refused click
    // leaves them in the window.
    db::Query& t = lista();
    // ExisteInconsistencia("S") and ExisteNotaContingencia, read together.
    db::Query pendencias(database(), sql("PendenciasDoDespachoEFD"));
    pendencias.objectName = QStringLiteral("QryPendenciasEFD");
    apuracao::verificaNoPeriodo(pendencias, t);
    pendencias.open();
    // The first count blocks the run outright: with one such note the clerk gets a message and no
    // choice.
    if (pendencias[QStringLiteral("quantidade")].asInteger() >= 1) {
        dialogs::information(
            QStringLiteral("Não é possível gerar o arquivo EFD. O período possui Notas \"Em Digitação\" e \"Em "
                           "Processamento\" ! Favor verificar as notas com problema, apurar e tentar novamente!"),
            this);
        return;
    }
    // The second count only asks. Any answer other than Yes ends the click, including a dialog
    // closed without an answer.
    if (pendencias[QStringLiteral("total")].asInteger() >= 1
        && dialogs::show(
               dialogs::Kind::Confirmation,
               QStringLiteral("Encontramos notas em Contingência no período não autorizadas! Deseja continuar? "),
               dialogs::Yes | dialogs::No, {}, this)
               != dialogs::Yes)
        return;
    if (!periodoFechado(t, "EFD", this))
        return;

    // The date of the server is used, so a wrong clock on the workstation does not change the
    // check below.
    const QDate hoje = DataServidor().date();
    // Production orders are checked only for block K and only once the period is over. With an end
    // date of 31/03 the check is skipped on 31/03 and made from 01/04 on.
    if (t[QStringLiteral("DATA_FINAL")].asDate() < hoje && t[QStringLiteral("GERA_BLOCO_K")].asInteger() == 1) {
        db::Query ops(database(), sql("Q_ValidaOps"));
        ops.objectName = QStringLiteral("Q_ValidaOps");
        ops.paramByName(QStringLiteral("data_inicial")).setAsDate(t[QStringLiteral("DATA_INICIAL")].asDate());
        ops.paramByName(QStringLiteral("data_final")).setAsDate(t[QStringLiteral("DATA_FINAL")].asDate());
        ops.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(t[QStringLiteral("CODIGO_EMPRESA")].asFloat());
        ops.paramByName(QStringLiteral("data")).setAsDate(hoje);
        ops.open();
        // This local hides the lista() method inside the block; the period row is still reached
        // through t.
        QString lista;
        int lidas = 0;
        for (ops.first(); !ops.eof(); ops.next()) {
            // The separator goes in front of each order but the first, so orders 7, 8 and 9 read
            // "7, 8, 9".
            if (lidas > 0)
                lista += QStringLiteral(", ");
            lista += ops.field(0).asString();
            if (++lidas == 10) {
                lista += QStringLiteral(" e mais ...");
                break;
            }
        }
        // A single order in the result is enough to stop the run; the numbers are shown so that
        // the clerk can find them.
        if (!lista.isEmpty()) {
            dialogs::error(QStringLiteral("Atenção! Para gerar o Arquivo EFD com a opção \"Gera Bloco K\" ativo é "
                                          "necessário que as Ordens de Produção do Período da Apuração estejam "
                                          "Fechadas!")
                               + QChar(13) + QStringLiteral(" OPs: ") + lista,
                           this);
            return;
        }
    }

    // Layout 007 needs the accountant's e-mail. It is checked in two steps with separate messages:
    // first that the period names an accounting office, then that this entity has an address.
    if (t[QStringLiteral("VERSAO_EFD")].asString() == QLatin1String("007")) {
        if (t[QStringLiteral("ID_ENTIDADE_ESCRITORIO")].isNull()) {
            dialogs::information(
                QStringLiteral(
                    "Atenção! Na versão 007 do EFD é obrigatório informar o email do contador e por isso tem "
                    "que ser preechido o campo \"Escritório Contabilidade\" na aba \"Parâmetros\"! Por "
                    "favor, reabra a apuração e verifique! "),
                this);
            return;
        }
        db::Query email(database(), sql("Q_EmailContador"));
        email.objectName = QStringLiteral("QryEmailContador");
        email.paramByName(QStringLiteral("id_entidade")).setValue(t[QStringLiteral("ID_ENTIDADE_ESCRITORIO")].value());
        email.open();
        // Covers both an entity for which no row comes back and a row whose address is null.
        if (email.isEmpty() || email.field(0).isNull()) {
            dialogs::information(
                QStringLiteral("Atenção! Na versão 007 do EFD é obrigatório informar o email do contador! Por favor, "
                               "verifique o cadastro de entidade do contador informado nos Parâmetros! "),
                this);
            return;
        }
    }

    // Placed after the checks and before the generator, which reads the period from the database
    // and would otherwise miss values still being typed.
    gravaPendencias(*this, t);

    // The path is taken from the field once, so that the generator and the later search for the
    // finished file work with the same text even if the field changes meanwhile.
    const QString caminho = EdtSalvarEmEFD->text();
    // Emptied before the run, so an account returned by an earlier click cannot be stored with
    // this file.
    m_contaContabilGerador = QVariant();
    geraECarimba(caminho, QStringLiteral("EFD"), [&] {
        GerenciarExportacaoEFD(static_cast<int>(t[QStringLiteral("ID_APURACAO_ICMS")].asInteger()),
                               static_cast<int>(t[QStringLiteral("CODIGO_EMPRESA")].asInteger()),
                               static_cast<int>(t[QStringLiteral("GERA_BLOCO_1010_EFD_FISCAL")].asInteger()),
                               t[QStringLiteral("DATA_INICIAL")].asDate(), t[QStringLiteral("DATA_FINAL")].asDate(),
                               t[QStringLiteral("VERSAO_EFD")].asString(), caminho);
    });
}

// Runs the generator, then stamps the period and stores the file in one transaction. The type has
// to be one of the six names listed below; it selects the stamp here and the storage in
// GravaArquivoGerado.
void TF_ApuracaoIcmsIPIDetalhe::geraECarimba(const QString& caminho, const QString& tipo,
                                             const std::function<void()>& gera)
{
    // Only a file that a run of this click finished and put at the path is stamped and stored:
    // a run that failed leaves the older file there, and that one is not taken for the new one,
    // nor is a file someone else put there. A generator that fails passes its error on before
    // any stamp.
    const quint64 antes = textfile::TaxFile::commitSerial();
    gera();
    // A normal return from the generator does not prove there is a file: GerenciarExportacaoEFD,
    // for one, returns quietly after refusing an empty path. The path is trimmed to match the one
    // the generators write to, otherwise a leading blank would make a finished file look absent.
    if (!textfile::TaxFile::committedSince(caminho.trimmed(), antes))
        return;
    // The stamps and the stored file in one commit, by statements of their own: nothing the
    // window writes afterwards takes them back, and the window shows them as stored.
    db::Query& t = lista();
    // The id is read once, before the row is touched, so the stamp and the stored file go to the
    // same period.
    const double id = t[QStringLiteral("ID_APURACAO_ICMS")].asFloat();
    db::Connection& conn = database();
    // A transaction that is already open is joined, not nested; its earlier work is then committed
    // or undone together with the stamp.
    if (!conn.inTransaction())
        conn.startTransaction();
    try {
        static const QStringList declaracoes = {QStringLiteral("EFD"), QStringLiteral("SINTEGRA"), QStringLiteral("GIA"),
                                                QStringLiteral("DMA"), QStringLiteral("DIME"), QStringLiteral("PGVAT")};
        // The name becomes part of the statement text, where a bound parameter cannot stand, so
        // only the fixed names are let through. "EFD" goes into the statement as "efd".
        const QString declaracao = tipo.toUpper();
        if (!declaracoes.contains(declaracao))
            throw db::Error(QStringLiteral("Declaração desconhecida: %1").arg(tipo));
        db::Query carimbo(conn, sql("CarimbaArquivoGerado").arg(declaracao.toLower()));
        carimbo.objectName = QStringLiteral("QryCarimbaArquivoGerado");
        carimbo.paramByName(QStringLiteral("usuario")).setAsString(UsuarioAtual());
        carimbo.paramByName(QStringLiteral("id_apuracao_icms")).setAsFloat(id);
        carimbo.execSql();
        if (!db::editing(t))
            t.edit(); // the generator's account goes through the row
        // Runs between the stamp and the commit. If storing the file raises an error, the stamp is
        // undone too, and no period is marked for a file that was not stored.
        GravaArquivoGerado(id, caminho, tipo);
        conn.commit();
    } catch (...) {
        apuracao::desfaz(conn);
        throw;
    }
    // The stamp was written by a separate statement that the dataset does not know about. The row
    // is read again by its key after the commit, so the window shows the stored values.
    t.reloadAsStored({{QStringLiteral("ID_APURACAO_ICMS"), t[QStringLiteral("ID_APURACAO_ICMS")].rawText()}}, true);
}

// Checks company and path, finds the window for the layout and opens it. A refusal is a plain
// return, not an error: geraECarimba then finds no new file and stamps nothing.
void TF_ApuracaoIcmsIPIDetalhe::GerenciarExportacaoEFD(int idApuracaoIcms, int codigoEmpresa, int geraBloco1010,
                                                       const QDate& dataInicial, const QDate& dataFinal,
                                                       const QString& versaoEFD, const QString& caminhoArquivo)
{
    if (codigoEmpresa <= 0) {
        dialogs::warning(QStringLiteral("É necessário informar a empresa!"), this);
        return;
    }
    if (caminhoArquivo.trimmed().isEmpty()) {
        dialogs::information(QStringLiteral("Por favor especifique o arquivo antes de continuar."), this);
        return;
    }
    const JanelaEFD* janela = janelaEFD(versaoEFD);
    if (!janela)
        return; // a code outside the layouts: nothing to open
    ArgumentosEFD a;
    a.codigoEmpresa = codigoEmpresa;
    a.idApuracaoIcms = idApuracaoIcms;
    a.geraBloco1010 = geraBloco1010;
    a.dataInicial = dataInicial;
    a.dataFinal = dataFinal;
    a.caminhoArquivo = caminhoArquivo;
    // The account of the period goes in with the arguments. Layouts 008 and 009 may replace it
    // through the value their opener returns.
    a.contaContabil = lista()[QStringLiteral("CODIGO_CONTA_CONTABIL")].value();
    // Of the openers in the table, those for layouts 002 to 004 use the owner; the others create
    // their window without a parent.
    a.dono = this;
    // Kept in a member because the account is needed later, when GravaArquivoGerado writes the row
    // after the window is gone.
    m_contaContabilGerador = janela->abre(a);
}

// Stores the finished file with the period's record. It neither starts nor commits a transaction;
// geraECarimba does that around it. The row must already be in edit, since the account may be
// assigned to it.
void TF_ApuracaoIcmsIPIDetalhe::GravaArquivoGerado(double idApuracao, const QString& caminhoArquivo,
                                                   const QString& tipo)
{
    // The generators write at the trimmed path.
    const QString caminho = caminhoArquivo.trimmed();
    // Without a regular file at the path there is no content to store, so this is tested before
    // anything is read or changed.
    if (!existeArquivo(caminho))
        db::abort();
    db::Query& t = lista();
    const QString declaracao = tipo.toUpper();
    if (declaracao == QLatin1String("EFD")) {
        const QString versao = t[QStringLiteral("VERSAO_EFD")].asString();
        // Only these two layouts return an account. For any other layout the member is empty and
        // would wipe out the account of the period.
        if (versao == QLatin1String("008") || versao == QLatin1String("009"))
            t[QStringLiteral("CODIGO_CONTA_CONTABIL")].setValue(m_contaContabilGerador);
    }
    else if (declaracao != QLatin1String("GIA") && declaracao != QLatin1String("SINTEGRA")
             && declaracao != QLatin1String("PGVAT")) {
        // DMA and DIME end here: they are stamped by geraECarimba, but their content is not
        // stored.
        return;
    }

    // The content is read as bytes and bound as bytes, with no conversion to text on the way.
    const QByteArray conteudo = textfile::readWholeFile(caminho);

    db::Query q(database(), sql("GravaArquivoGerado"));
    q.objectName = QStringLiteral("QryGravaArquivoGerado");
    // One statement serves four declarations through blocks that can be switched. All four are
    // turned off first and the needed one is then turned on; in the other order it would be turned
    // off again.
    AlternaBlocosSQL(
        q, {QStringLiteral("EFD"), QStringLiteral("GIA"), QStringLiteral("SINTEGRA"), QStringLiteral("PGVAT")}, false);
    AlternaBlocosSQL(q, {declaracao}, true);
    db::Field& conta = t[QStringLiteral("CODIGO_CONTA_CONTABIL")];
    // The test depends on the declaration: EFD stores any account that is not null, the others
    // only one above zero. An account of 0 is therefore stored with an EFD file but left out for a
    // GIA file.
    const bool comConta = declaracao == QLatin1String("EFD") ? !conta.isNull() : conta.asFloat() > 0;
    AlternaBlocosSQL(q, {QStringLiteral("CONTA")}, comConta);
    q.paramByName(QStringLiteral("ARQUIVO")).setAsBytes(conteudo);
    // Bound only when its block is switched on, under the same condition, so the parameter and the
    // statement text stay in step.
    if (comConta)
        q.paramByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).setValue(conta.value());
    q.paramByName(QStringLiteral("ID_APURACAO_ICMS")).setAsFloat(idApuracao);
    q.execSql();
}

// ---- The other declarations: their checks (their generators are not part of this build) ---------

void TF_ApuracaoIcmsIPIDetalhe::SpeedButton12Click()
{
    db::Query& t = lista();
    if (!periodoFechado(t, "SINTEGRA", this))
        return;
    // Here the path is asked for before the pending edits are written, so an empty field leaves
    // the edits in the window.
    if (!caminhoInformado(EdtSalvarEmSintegra, "Por favor especifique o caminho do arquivo antes de continuar.", this))
        return;
    gravaPendencias(*this, t);
    const QString caminho = EdtSalvarEmSintegra->text();
    geraECarimba(caminho, QStringLiteral("SINTEGRA"), [&] {
        comJanela(F_ExportacaoSintegra, std::make_unique<TF_ExportacaoSintegra>(this), [&](TF_ExportacaoSintegra& j) {
            // The window takes its input through public members, which must be filled before exec.
            // The path is trimmed because geraECarimba looks for the finished file under the
            // trimmed path.
            j.v_empresa = static_cast<int>(t[QStringLiteral("CODIGO_EMPRESA")].asInteger());
            j.v_data_inicial = t[QStringLiteral("DATA_INICIAL")].asDate();
            j.v_data_final = t[QStringLiteral("DATA_FINAL")].asDate();
            j.v_arquivo = caminho.trimmed();
            j.v_uf_empresa = F_Lista->QryEmpresa->fieldByName(QStringLiteral("UF")).asString();
            j.exec();
        });
    });
}

void TF_ApuracaoIcmsIPIDetalhe::b_GerarArquivoGIAClick()
{
    db::Query& t = lista();
    if (!periodoFechado(t, "GIA", this))
        return;
    if (!caminhoInformado(EdtSalvarEmGIA, "Por favor especifique o caminho do arquivo antes de continuar.", this))
        return;
    // The writer knows the GIA forms of São Paulo, Mato Grosso do Sul and Mato Grosso only; another
    // state's company would get a São Paulo file with its registration, which no state takes. The
    // file declares the period's company, so its state decides.
    const QString ufPeriodo = BuscaValor(QStringLiteral("TRESK_FIS.EMPRESA"), QStringLiteral("UF"),
                                         QStringLiteral("CODIGO_EMPRESA"), QString(),
                                         t[QStringLiteral("CODIGO_EMPRESA")].value())
                                  .toString()
                                  .trimmed();
    // Only the two letters, without blanks, are compared. A company without a state is refused as
    // well, and the message then shows "(não informado)".
    if (ufPeriodo != QLatin1String("SP") && ufPeriodo != QLatin1String("MS") && ufPeriodo != QLatin1String("MT")) {
        dialogs::information(QStringLiteral("Atenção! Não há Arquivo GIA para empresas do estado %1: o arquivo é "
                                            "gerado somente para SP, MS e MT. Por favor, verifique! ")
                                 .arg(ufPeriodo.isEmpty() ? QStringLiteral("(não informado)") : ufPeriodo),
                             this);
        return;
    }
    gravaPendencias(*this, t);
    const QString caminho = EdtSalvarEmGIA->text();
    const QString uf = F_Lista->QryEmpresa->fieldByName(QStringLiteral("UF")).asString();
    const QString variante = F_Lista->QryEmpresa->fieldByName(QStringLiteral("VERSAO_PREF")).asString();
    geraECarimba(caminho, QStringLiteral("GIA"), [&] {
        // Outside Mato Grosso do Sul and Mato Grosso the writer runs at once, without the window;
        // a failure then ends the click before the stamps.
        auto usa = [&](TF_ExportacaoNovaGIA& j) {
            // This part serves both GIA windows. The members are filled first, because either
            // branch below starts the work with them.
            j.v_empresa = static_cast<int>(t[QStringLiteral("CODIGO_EMPRESA")].asInteger());
            j.v_data_inicial = t[QStringLiteral("DATA_INICIAL")].asDate();
            j.v_data_final = t[QStringLiteral("DATA_FINAL")].asDate();
            j.v_arquivo = caminho.trimmed();
            if (uf != QLatin1String("MS") && uf != QLatin1String("MT"))
                j.B_VisualizaClick();
            else
                j.exec();
        };
        // The 0210 window is passed to the same function, so it has to remain derived from
        // TF_ExportacaoNovaGIA. Its extra id is set before that call, since the call may write the
        // file at once.
        if (variante == QLatin1String("0210"))
            comJanela(F_ExportacaoNovaGIA0210, std::make_unique<TF_ExportacaoNovaGIA0210>(this),
                      [&](TF_ExportacaoNovaGIA0210& j) {
                          j.v_id_apuracao = static_cast<int>(t[QStringLiteral("ID_APURACAO_ICMS")].asInteger());
                          usa(j);
                      });
        else
            comJanela(F_ExportacaoNovaGIA, std::make_unique<TF_ExportacaoNovaGIA>(this), usa);
    });
}

// The DMA and DIME runs: the window of the period writes to the typed path, and the file it
// finished there is stamped.
template <class W, class F>
void TF_ApuracaoIcmsIPIDetalhe::geraPelaJanela(W*& referencia, QLineEdit* campo, const char* arquivo, F executa)
{
    // The declaration's name has two uses, the text of the message and the type given to
    // geraECarimba, so it must be one of the types accepted there. The window is built inside the
    // callback, after the pending edits have been stored.
    db::Query& t = lista();
    if (!prontoParaGerar(*this, t, arquivo, campo))
        return;
    const QString caminho = campo->text();
    geraECarimba(caminho, QString::fromLatin1(arquivo),
                 [&] { comJanela(referencia, janelaDoPeriodo<W>(t, caminho), executa); });
}

void TF_ApuracaoIcmsIPIDetalhe::b_GerarArquivoDMAClick()
{
    // The DMA file is written directly by GerarArquivo; the window is created but not shown by
    // this call.
    geraPelaJanela(F_ExportacaoDMA, EdtSalvarEmDma, "DMA", [](TF_ExportacaoDMA& janela) { janela.GerarArquivo(); });
}

void TF_ApuracaoIcmsIPIDetalhe::b_GerarArquivoDIMEClick()
{
    // Here the window is shown modally and the clerk works in it; if no file is finished, no stamp
    // follows.
    geraPelaJanela(F_ExportacaoDIME, EdtSalvarEmDIME, "DIME", [](TF_ExportacaoDIME& janela) { janela.exec(); });
}

void TF_ApuracaoIcmsIPIDetalhe::b_GerarArquivoPGVATClick()
{
    db::Query& t = lista();
    if (!periodoFechado(t, "PGVAT", this))
        return;
    // The edits are stored before company, path and layout are checked, so a stop at one of those
    // checks leaves them saved.
    gravaPendencias(*this, t);
    if (t[QStringLiteral("CODIGO_EMPRESA")].asFloat() <= 0) {
        dialogs::warning(QStringLiteral("É necessário informar a empresa!"), this);
        return;
    }
    if (EdtSalvarEmPGVAT->text().trimmed().isEmpty()) {
        dialogs::information(QStringLiteral("Por favor especifique o arquivo antes de continuar."), this);
        return;
    }
    // The layout is compared as text, so "01" matches and "1" does not.
    if (t[QStringLiteral("VERSAO_PGVAT")].asString() != QLatin1String("01"))
        return; // no window for another layout
    const QString caminho = EdtSalvarEmPGVAT->text();
    geraECarimba(caminho, QStringLiteral("PGVAT"), [&] {
        comJanela(F_ExportacaoPGVAT, janelaDoPeriodo<TF_ExportacaoPGVAT>(t, caminho),
                  [](auto& janela) { janela.exec(); });
    });
}

void TF_ApuracaoIcmsIPIDetalhe::b_GerarArquivoDIEFClick()
{
    // This handler calls comJanela directly. Going through geraECarimba as well would fail, since
    // DIEF is not among the types it accepts.
    if (!prontoParaGerar(*this, lista(), "DIEF", edtSalvarEmDIEF))
        return;
    // The window reads the period and the path from here, writes, stores and stamps by itself.
    comJanela(F_ExportacaoDIEF, std::make_unique<TF_ExportacaoDIEF>(this), [](TF_ExportacaoDIEF& janela) { janela.exec(); });
}

// ---- Folder buttons ---------------------------------------------------------------------------

namespace {

// The save dialog with a proposed name; the chosen full file name goes into the path field,
// cancelling changes nothing.
void escolheArquivo(QWidget* parent, QString& pasta, QLineEdit* caminho, const QString& nomeProposto)
{
    // The folder comes in by reference and is shared by the folder buttons: the place chosen for
    // one declaration is where the dialog opens for the next.
    QFileDialog dialogo(parent);
    dialogo.setObjectName(QStringLiteral("SaveDialog1"));
    dialogo.setNameFilters({QStringLiteral("Arquivo Texto (*.txt *.TXT)"), QStringLiteral("Todos (*.*)")});
    // Added when the typed name has no extension: "EFD-03" becomes "EFD-03.TXT".
    dialogo.setDefaultSuffix(QStringLiteral("TXT"));
    // Until a file has been chosen and while no folder is set, the dialog starts in the user's
    // home directory.
    dialogo.setDirectory(pasta.isEmpty() ? QDir::homePath() : pasta);
    dialogo.selectFile(nomeProposto);
    const QString escolhido = EscolheArquivoParaSalvar(dialogo, parent);
    if (escolhido.isEmpty())
        return;
    // Folder and field change together, after a choice was made. The field shows the path with the
    // separators of the platform.
    pasta = QFileInfo(escolhido).absolutePath();
    caminho->setText(QDir::toNativeSeparators(escolhido));
}

} // namespace

void TF_ApuracaoIcmsIPIDetalhe::b_diretorioEFDClick()
{
    escolheArquivo(this, vPastaArquivos, EdtSalvarEmEFD, nomeDoMes(lista(), "EFD-"));
}

void TF_ApuracaoIcmsIPIDetalhe::b_diretorioSintegraClick()
{
    escolheArquivo(this, vPastaArquivos, EdtSalvarEmSintegra, nomeDoMes(lista(), "Sintegra-"));
}

void TF_ApuracaoIcmsIPIDetalhe::b_diretorioGIAClick()
{
    escolheArquivo(this, vPastaArquivos, EdtSalvarEmGIA, nomeDoMes(lista(), "NOVAGIA-"));
}

void TF_ApuracaoIcmsIPIDetalhe::b_diretorioPGVATClick()
{
    escolheArquivo(this, vPastaArquivos, EdtSalvarEmPGVAT, nomeDoMes(lista(), "PGVAT-"));
}

void TF_ApuracaoIcmsIPIDetalhe::b_diretorioDMAClick()
{
    // This name is fixed and carries no month, as do those for DIME and DIEF. Two periods saved to
    // one folder are offered the same name, so the clerk has to change it to keep both files.
    escolheArquivo(this, vPastaArquivos, EdtSalvarEmDma, QStringLiteral("ADMA.txt"));
}

void TF_ApuracaoIcmsIPIDetalhe::b_diretorioDIMEClick()
{
    escolheArquivo(this, vPastaArquivos, EdtSalvarEmDIME, QStringLiteral("DIME.txt"));
}

void TF_ApuracaoIcmsIPIDetalhe::b_DiretorioDIEFClick()
{
    escolheArquivo(this, vPastaArquivos, edtSalvarEmDIEF, QStringLiteral("DIEF.txt"));
}

} // namespace fiscal
