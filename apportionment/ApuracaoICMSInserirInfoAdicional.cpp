/*
 * Builds an edit form whose five controls write into the current row of another window's data
 * source, so it keeps no data of its own. The constructor finds that source through the entry
 * window's global pointer; if the pointer is null, the controls are laid out but stay unbound.
 * B_GravaClick brings pending edits in, checks the texts, has the entry window store the row and
 * then hands over to the base class, in that order.
 */
#include "ApuracaoICMSInserirInfoAdicional.h"

#include "ApuracaoICMSInserirCadHistorico.h"
#include "db/Error.h"
#include "db/Query.h"
#include "dbctrls/DbControls.h"
#include "dialogs/Dialogs.h"

#include <QFormLayout>
#include <QLabel>

namespace fiscal {

TF_ApuracaoICMSInserirInfoAdicional* F_ApuracaoICMSInserirInfoAdicional = nullptr;

TF_ApuracaoICMSInserirInfoAdicional::TF_ApuracaoICMSInserirInfoAdicional(QWidget* owner) : TF_DetailGrid5(owner)
{
    setObjectName(QStringLiteral("F_ApuracaoICMSInserirInfoAdicional"));
    setWindowTitle(QStringLiteral("Detalhes Informações Adicionais"));
    // Bound to the entry window's data source, which must exist while this window is open.
    db::Query* ds = F_ApuracaoICMSInserirCadHistorico ? F_ApuracaoICMSInserirCadHistorico->DS_Adicional : nullptr;
    auto* f = new QFormLayout();
    DBEDocumentoArrecadacao = new dbctrls::DbEdit(clientArea());
    DBEDocumentoArrecadacao->setObjectName(QStringLiteral("DBEDocumentoArrecadacao"));
    DBENumeroProcesso = new dbctrls::DbEdit(clientArea());
    DBENumeroProcesso->setObjectName(QStringLiteral("DBENumeroProcesso"));
    DBCOrigemProcesso = new dbctrls::DbComboBox(clientArea());
    DBCOrigemProcesso->setObjectName(QStringLiteral("DBCOrigemProcesso"));
    DBCOrigemProcesso->addItems({QStringLiteral("0 - Sefaz"), QStringLiteral("1 - Justiça Federal"),
                                 QStringLiteral("2 - Justiça Estadual"), QStringLiteral("9 - Outros")});
    // Matched to the items above by position, so both lists need the same order and length: the
    // fourth item, "9 - Outros", stands for the value "9", not for its index 3.
    DBCOrigemProcesso->values = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("9")};
    DBMDescricao = new dbctrls::DbMemo(clientArea());
    DBMDescricao->setObjectName(QStringLiteral("DBMDescricao"));
    DBMDescricao->setToolTip(QStringLiteral("Descrição resumida do processo que embasou o lançamento"));
    DBMDescricaoComplementar = new dbctrls::DbMemo(clientArea());
    DBMDescricaoComplementar->setObjectName(QStringLiteral("DBMDescricaoComplementar"));
    if (ds) {
        DBEDocumentoArrecadacao->setDataField(ds, QStringLiteral("DOCUMENTO_ARRECADACAO"));
        DBENumeroProcesso->setDataField(ds, QStringLiteral("NUMERO_PROCESSO"));
        DBCOrigemProcesso->setDataField(ds, QStringLiteral("ORIGEM_PROCESSO"));
        DBMDescricao->setDataField(ds, QStringLiteral("DESCRICAO"));
        DBMDescricaoComplementar->setDataField(ds, QStringLiteral("DESCRICAO_COMPLEMENTAR"));
    }
    f->addRow(QStringLiteral("Documento Arrecadação"), DBEDocumentoArrecadacao);
    f->addRow(QStringLiteral("Número Processo"), DBENumeroProcesso);
    f->addRow(QStringLiteral("Origem Processo"), DBCOrigemProcesso);
    f->addRow(QStringLiteral("Descrição"), DBMDescricao);
    f->addRow(QStringLiteral("Descrição Complementar"), DBMDescricaoComplementar);
    clientLayout()->addLayout(f);
    FirstTabField = DBEDocumentoArrecadacao;
    resize(560, 380);
}

TF_ApuracaoICMSInserirInfoAdicional::~TF_ApuracaoICMSInserirInfoAdicional()
{
    // The global is cleared if it still points here; if another instance has replaced it, that one
    // stays registered.
    if (F_ApuracaoICMSInserirInfoAdicional == this)
        F_ApuracaoICMSInserirInfoAdicional = nullptr;
}

// Checks the controls' texts and then stores the row. Each refusal shows a message and leaves
// through db::abort, so neither the entry window nor the base class is reached with incomplete
// data.
void TF_ApuracaoICMSInserirInfoAdicional::B_GravaClick()
{
    ExecutaOnExit();
    DBMDescricao->commit();
    DBMDescricaoComplementar->commit();
    const QString documento = DBEDocumentoArrecadacao->text().trimmed();
    const QString processo = DBENumeroProcesso->text().trimmed();
    // Either field is enough, and spaces count as empty: a document "123" without a process number
    // passes here and also skips the description check below.
    if (documento.isEmpty() && processo.isEmpty()) {
        dialogs::show(dialogs::Kind::Warning,
                      QStringLiteral("É obrigatório preencher o Documento Arrecadação ou o Número do Processo. Por "
                                     "Favor, Verifique!"),
                      dialogs::Ok, {}, this);
        db::abort();
    }
    if (!processo.isEmpty() && DBMDescricao->toPlainText().trimmed().isEmpty()) {
        dialogs::show(dialogs::Kind::Warning, QStringLiteral("É obrigatório informar uma descrição!"), dialogs::Ok, {},
                      this);
        // A disabled control cannot take the focus.
        if (DBMDescricao->isEnabled())
            DBMDescricao->setFocus();
        db::abort();
    }
    // The row is stored ahead of the base class's step, so an exception raised while storing keeps
    // that step from running.
    if (F_ApuracaoICMSInserirCadHistorico)
        F_ApuracaoICMSInserirCadHistorico->GravaLinhaSeEmEdicao();
    TF_DetailGrid5::B_GravaClick();
}

} // namespace fiscal
