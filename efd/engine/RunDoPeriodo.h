#pragma once

#include "CnpjComLetras.h"
#include "dialogs/Dialogs.h"
#include "efd/engine/Generator.h"

#include <QDate>
#include <QVariant>

#include <functional>

namespace efd {

// A 0/1 switch of a record's open row, 0 when null, absent or without a row.
int opcaoDaLinha(db::Query& q, const QString& column);
// A text column of a record's open row, empty when none.
QString textoDaLinha(db::Query& q, const QString& column);
// Stops a run after a pre-check has told the user why (the window then shows "Erro ao tentar
// gerar o arquivo!").
[[noreturn]] void recusaGeracao(const QString& mensagem);
// Empties a scratch key of tresk.clausula_in on the run's connection.
void limpaClausulaIn(db::Connection& c, int chave);
// Key 19 of the runs with an inconsistency report: set to the period, so that the report lists
// the CNPJs of the file that its fields refuse, its accounting office's among them: those with
// letters where the layout types the CNPJ as a number (which it writes whole), and the texts that
// are no CNPJ in every layout (whose field it leaves blank); in 014 and 015 the coupons' buyers
// of record C800 too.
void marcaCnpjComLetras(db::Connection& c, int leiaute, int idApuracaoIcms);
// A run's reads in one picture (db::Connection::Picture). The rows of ended sessions are
// cleared from the scratch lists first, in a transaction of their own: inside the picture (where
// the scratch tables' own clean-up stays off) a row another session cleared since the picture
// began would fail the run.
class FotografiaDaExecucao {
public:
    explicit FotografiaDaExecucao(db::Connection& c,
                                  db::Connection::Picture::OnFailure falha = db::Connection::Picture::OnFailure::Commit);
    // Commits now: a run calls it before its file replaces the previous one, so that a commit
    // that fails keeps the previous file.
    void encerra() { m_picture.end(); }

private:
    static db::Connection& limpaSessoesEncerradas(db::Connection& c);
    db::Connection::Picture m_picture;
};

// While it lives, a message shown on screen first ends the picture open on `c`, so that no run's
// picture waits for the clerk: undone where the run has written nothing it keeps before its file
// is whole, committed where what it wrote stays when the run stops (the answers the clerk gave, a
// run whose failure commits). For runs whose every message inside their picture stops the run.
class MensagemForaDaFotografia : public dialogs::Service {
public:
    using Fim = db::Connection::Picture::OnFailure;
    explicit MensagemForaDaFotografia(db::Connection& c, Fim fim = Fim::Rollback)
        : m_c(c), m_fim(fim), m_anterior(dialogs::setService(this))
    {
    }
    ~MensagemForaDaFotografia() override { dialogs::setService(m_anterior); }
    MensagemForaDaFotografia(const MensagemForaDaFotografia&) = delete;
    MensagemForaDaFotografia& operator=(const MensagemForaDaFotografia&) = delete;
    dialogs::Button show(dialogs::Kind kind, const QString& text, dialogs::Buttons buttons, const QString& caption,
                         QWidget* parent) override;

private:
    db::Connection& m_c;
    Fim m_fim;
    dialogs::Service* m_anterior;
};

// Writes the file at `caminho` by `corpo`, whose reads see one picture of the database; on any
// failure the partial file is removed (it could be taken for a declaration) and the error
// passed on. The picture commits before the file replaces the previous one: a commit that fails
// keeps the previous file.
void escreveArquivo(Generator& run, const QString& caminho, const std::function<void()>& corpo);

// The accounting office as the run's record-0100 query writes its line (the first row); none
// without a row. The pre-run CNPJ checks read the office there, as the file has it.
fiscal::Escritorio0100 escritorio0100(db::Query& q0100);

// What the runs of layouts 005 to 016 share: the caller's company, period and file, which every
// query takes by name, the state the blocks share, and record 0000, open for the whole run.
class RunDoPeriodo : public Generator {
public:
    const int v_CodigoEmpresa;
    const int v_idApuracaoIcms;
    const QDate v_DataInicial;
    const QDate v_DataFinal;
    const QString v_caminhoArquivo;

    // Run state the blocks share.
    QString v_inscricao_estadual;
    double nSeq_TabelaPreco = 0;  // price table of the inventory valuation
    double totalInventario = 0;   // inventory pass: decides H001 (0 when the pass did not run)
    bool temRegistroG110 = false; // Q_RegistroG110, opened in block 0, has a row (decides G001)

    // Record 0000 stays open for the whole run; its further columns steer the blocks.
    db::Query& q0000() { return query(QStringLiteral("Q_Registro0000")); }
    int opcao0000(const QString& column) { return opcaoDaLinha(q0000(), column); }
    QString texto0000(const QString& column) { return textoDaLinha(q0000(), column); }

    // Stores a record's line count under key 2 (after its family's loop; also when 0).
    void guardaContagem(const QString& code) { file().storeCount(code); }
    // One value under a scratch key: a number into NUMERO, a text into CARACTER.
    void InsereClausulaIn(int chave, double numero);
    void InsereClausulaIn(int chave, const QString& caracter);

    // Raised by a pre-check that has told the user why: the run stops silently.
    [[noreturn]] void recusa(const QString& mensagem) { recusaGeracao(mensagem); }

protected:
    RunDoPeriodo(db::Connection& connection, QStringList sqlFolders, int codigoEmpresa, int idApuracaoIcms,
                 const QDate& dataInicial, const QDate& dataFinal, const QString& caminhoArquivo, int finalidade);
};

} // namespace efd
