/*
 * Edits one document attached to an ICMS adjustment line, together with the materials it covers
 * and the adjustment value of each. The document row belongs to the entry window's query and is
 * reached through documento(), while the item rows live in a query owned here. Item changes are
 * cached and written by armazenaItens(), and reabreItens() then reads them back, binding the
 * document id and the field handlers again. Three rules hold for items: a material must pass the
 * availability query, a typed value must be positive, and the sum may not exceed the value of the
 * adjustment line. Showing the window opens the items, and both saving and leaving are refused
 * while an item has no value.
 */
#include "ApuracaoICMSInserirDocumentos.h"
#include "ApuracaoComum.h"

#include "ApuracaoICMSInserirCadHistorico.h"
#include "ApuracaoIcmsIPIDetalhe.h"
#include "DataModule.h"
#include "GlobalRoutines.h"
#include "ModuleApplication.h"
#include "SqlCatalog.h"
#include "Startup.h"
#include "db/Error.h"
#include "db/Query.h"
#include "dbctrls/DbControls.h"
#include "dialogs/Dialogs.h"
#include "dialogs/Wait.h"
#include "forms/PesquisaGlobal.h"
#include "grid/DbGrid.h"
#include "grid/Format.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace fiscal {

using namespace apuracao;

TF_ApuracaoICMSInserirDocumentos* F_ApuracaoICMSInserirDocumentos = nullptr;

namespace {

// Builds the catalog path from the short name, so "Q_Itens" loads
// apportionment/ApuracaoICMSInserirDocumentos/Q_Itens.sql. The names passed in must match the
// catalog entries.
QString sql(const QString& name)
{
    return sqlText(QStringLiteral("apportionment/ApuracaoICMSInserirDocumentos/%1.sql").arg(name));
}

void aviso(QWidget* janela, const QString& texto)
{
    dialogs::show(dialogs::Kind::Warning, texto, dialogs::Ok, {}, janela);
}

QToolButton* botao(const char* nome, const char* texto, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QString::fromUtf8(texto));
    return b;
}

} // namespace

TF_ApuracaoICMSInserirDocumentos::TF_ApuracaoICMSInserirDocumentos(QWidget* owner) : TF_DetailGrid5(owner)
{
    setObjectName(QStringLiteral("F_ApuracaoICMSInserirDocumentos"));
    setWindowTitle(QStringLiteral("Detalhes Documentos"));
    // Bound to the entry window's data source, which must exist while this window is open.
    db::Query* ds = entrada() ? entrada()->DS_Documentos : nullptr;

    auto* g = new QGridLayout();
    auto rotulo = [&](const char* texto, int lin, int col) {
        auto* l = new QLabel(QString::fromUtf8(texto), clientArea());
        g->addWidget(l, lin, col);
        return l;
    };
    // Names and binds an edit in one step. A maximo of 0 leaves the length unlimited, and without
    // an entry window the control stays unbound.
    auto edit = [&](dbctrls::DbEdit* e, const char* nome, const char* campo, int maximo) {
        e->setObjectName(QString::fromLatin1(nome));
        if (ds)
            e->setDataField(ds, QString::fromLatin1(campo));
        if (maximo > 0)
            e->setMaxLength(maximo);
        return e;
    };
    rotulo("Documento", 0, 0);
    DBEDocumento = edit(new dbctrls::DbEdit(clientArea()), "DBEDocumento", "NUMERO_DOCUMENTO", 0);
    g->addWidget(DBEDocumento, 0, 1);
    // The second list holds what goes into TIPO: "Entrada" is stored as E and "Saída" as S. Their
    // order matters too, because other methods test itemIndex() == 1 for "Saída".
    DBRDG_Tipo = new TDBRadioGroup(QStringLiteral("Tipo"), {QStringLiteral("Entrada"), QStringLiteral("Saída")},
                                   {QStringLiteral("E"), QStringLiteral("S")}, 2, clientArea());
    DBRDG_Tipo->setObjectName(QStringLiteral("DBRDG_Tipo"));
    if (ds)
        DBRDG_Tipo->setDataField(ds, QStringLiteral("TIPO"));
    DBRDG_Tipo->onClick = [this] { guarded(this, [this] { DBRDG_TipoClick(); }); };
    g->addWidget(DBRDG_Tipo, 0, 2, 1, 2);
    lblEmitente = rotulo("Emitente", 1, 0);
    lblEmitente->setObjectName(QStringLiteral("lblEmitente"));
    // The cast back is valid because edit() returns the very object passed in, which was created
    // as a TDBEditF.
    DBEEmitente = static_cast<TDBEditF*>(edit(new TDBEditF(clientArea()), "DBEEmitente", "ID_ENTIDADE_EMITENTE", 0));
    DBEEmitente->onExit = [this](dbctrls::DbEdit&) { DBEEmitenteExit(); };
    g->addWidget(DBEEmitente, 1, 1);
    B_Emitente = botao("B_Emitente", "...", clientArea());
    connect(B_Emitente, &QToolButton::clicked, this, [this] { guarded(this, [this] { B_EmitenteClick(); }); });
    g->addWidget(B_Emitente, 1, 2);
    txtRazaoSocial = new dbctrls::DbText(clientArea());
    txtRazaoSocial->setObjectName(QStringLiteral("txtRazaoSocial"));
    if (ds)
        txtRazaoSocial->setDataField(ds, QStringLiteral("RAZAO_SOCIAL"));
    g->addWidget(txtRazaoSocial, 1, 3);
    rotulo("Série", 2, 0);
    DBESerie = edit(new dbctrls::DbEdit(clientArea()), "DBESerie", "SERIE", 4);
    g->addWidget(DBESerie, 2, 1);
    rotulo("Subsérie", 2, 2);
    DBESubserie = edit(new dbctrls::DbEdit(clientArea()), "DBESubserie", "SUBSERIE", 3);
    g->addWidget(DBESubserie, 2, 3);
    rotulo("Modelo", 3, 0);
    DBEModelo = static_cast<TDBEditF*>(edit(new TDBEditF(clientArea()), "DBEModelo", "MODELO", 0));
    DBEModelo->onExit = [this](dbctrls::DbEdit&) { DBEModeloExit(); };
    g->addWidget(DBEModelo, 3, 1);
    B_Modelo = botao("B_Modelo", "...", clientArea());
    connect(B_Modelo, &QToolButton::clicked, this, [this] { guarded(this, [this] { B_ModeloClick(); }); });
    g->addWidget(B_Modelo, 3, 2);
    txtModeloDescricao = new dbctrls::DbText(clientArea());
    txtModeloDescricao->setObjectName(QStringLiteral("txtModeloDescricao"));
    if (ds)
        txtModeloDescricao->setDataField(ds, QStringLiteral("MODELO_DESCRICAO"));
    g->addWidget(txtModeloDescricao, 3, 3);
    rotulo("Emissão", 4, 0);
    DBEEmissao = new TDBDateEdit(clientArea());
    DBEEmissao->setObjectName(QStringLiteral("DBEEmissao"));
    if (ds)
        DBEEmissao->setDataField(ds, QStringLiteral("EMISSAO"));
    g->addWidget(DBEEmissao, 4, 1);
    rotulo("Chave Acesso", 5, 0);
    DBEChaveAcesso = edit(new dbctrls::DbEdit(clientArea()), "DBEChaveAcesso", "CHAVE_ACESSO", 44);
    g->addWidget(DBEChaveAcesso, 5, 1, 1, 3);
    clientLayout()->addLayout(g);

    // m_itens owns the query; Q_Itens is only a plain pointer to it and must not be deleted.
    m_itens = std::make_unique<db::Query>(database(), sql(QStringLiteral("Q_Itens")));
    Q_Itens = m_itens.get();
    Q_Itens->objectName = QStringLiteral("Q_Itens");
    // Item edits stay in the query's cache after a post and reach the database only through
    // armazenaItens().
    UPD_Itens = editaEmCache(*Q_Itens, QStringLiteral("ApuracaoICMSInserirDocumentos"), QStringLiteral("UPD_Itens"));
    // Both hooks must be in place before the first open, which happens in FormShow(): one supplies
    // the document id, the other attaches the field checks.
    Q_Itens->beforeOpen = [this](db::Query&) { Q_ItensBeforeOpen(); };
    Q_Itens->afterOpen = [this](db::Query&) { Q_ItensAfterOpen(); };

    auto* barra = new QHBoxLayout();
    barra->addWidget(new QLabel(QStringLiteral("Itens"), clientArea()));
    B_Add = botao("B_Add", "Adiciona", clientArea());
    B_Remove = botao("B_Remove", "Remove", clientArea());
    connect(B_Add, &QToolButton::clicked, this, [this] { guarded(this, [this] { B_AddClick(); }); });
    connect(B_Remove, &QToolButton::clicked, this, [this] { guarded(this, [this] { B_RemoveClick(); }); });
    barra->addWidget(B_Add);
    barra->addWidget(B_Remove);
    barra->addStretch(1);
    clientLayout()->addLayout(barra);
    CXG_ItensDBTableView1 =
        new grid::DbGrid(grid::GridStyle::TableView, QStringLiteral("CXG_ItensDBTableView1"), clientArea());
    std::vector<grid::Column> cols(3);
    cols[0].objectName = QStringLiteral("CXG_ItensDBTableView1Column1");
    cols[0].fieldName = QStringLiteral("CODIGO_MATERIAL");
    cols[0].caption = QStringLiteral("Código Material");
    cols[0].width = 100;
    cols[1].objectName = QStringLiteral("CXG_ItensDBTableView1Column2");
    cols[1].fieldName = QStringLiteral("NOME_MATERIAL");
    cols[1].caption = QStringLiteral("Descrição");
    cols[1].width = 260;
    // The name follows from the material code and comes with the query, so it is not typed;
    // reopening the items after a code change brings the right one.
    cols[1].readOnly = true;
    cols[2].objectName = QStringLiteral("CXG_ItensDBTableView1Column3");
    cols[2].fieldName = QStringLiteral("VALOR_AJUSTE");
    cols[2].caption = QStringLiteral("Valor Ajuste");
    cols[2].width = 100;
    cols[2].displayFormat = QStringLiteral("##0.00");
    // The footer shows the same total that is checked against the adjustment line after each value
    // change.
    cols[2].footer = grid::Summary::Sum;
    cols[2].footerFormat = QStringLiteral("##0.00");
    CXG_ItensDBTableView1->setColumns(cols);
    CXG_ItensDBTableView1->setDataSet(Q_Itens);
    clientLayout()->addWidget(CXG_ItensDBTableView1, 1);
    FirstTabField = DBEDocumento;
    resize(640, 480);
}

TF_ApuracaoICMSInserirDocumentos::~TF_ApuracaoICMSInserirDocumentos()
{
    // The exit handlers capture this. Qt destroys the child controls in the base destructor, after
    // this class's own part is gone, so a handler fired by a late focus change would run on a
    // half-destroyed window.
    dbctrls::dropExitHandlers(this);
    // Cleared only if it still points here, so that destroying one instance does not drop the
    // pointer to another.
    if (F_ApuracaoICMSInserirDocumentos == this)
        F_ApuracaoICMSInserirDocumentos = nullptr;
}

// Reads the global on each call instead of keeping a pointer, so the result is null whenever that
// global is.
TF_ApuracaoICMSInserirCadHistorico* TF_ApuracaoICMSInserirDocumentos::entrada() const
{
    return F_ApuracaoICMSInserirCadHistorico;
}

// Precondition: the entry window exists, since its pointer is dereferenced unchecked. The
// reference is to that window's own query, so edits made here show there too.
db::Query& TF_ApuracaoICMSInserirDocumentos::documento() const { return *entrada()->Q_Documentos; }

// Enables the access key field only when the query returns a row whose first column is 1. No row
// counts as not electronic, and callers with no model pass an invalid QVariant.
void TF_ApuracaoICMSInserirDocumentos::ModeloEhEletronico(const QVariant& modelo)
{
    db::Query q(database(), sql(QStringLiteral("ModeloEhEletronico")));
    q.objectName = QStringLiteral("QryModeloEletronico");
    q.paramByName(QStringLiteral("CODIGO")).setValue(modelo);
    q.open();
    habilitaCampo(DBEChaveAcesso, !q.isEmpty() && q.field(0).asInteger() == 1);
}

void TF_ApuracaoICMSInserirDocumentos::ValidaItensSemValor()
{
    if (!Q_Itens->active())
        return;
    // A value still being typed counts only once posted, and posting it may itself be refused by
    // the field checks.
    if (db::editing(*Q_Itens))
        Q_Itens->post();
    for (int i = 0; i < Q_Itens->recordCount(); ++i) {
        // Record numbers start at 1 while the loop starts at 0. Moving the cursor is intended: on
        // failure it stays on the first item without a value, which the grid then shows as
        // current.
        Q_Itens->setRecNo(i + 1);
        if (Q_Itens->fieldByName(QStringLiteral("VALOR_AJUSTE")).isNull()) {
            dialogs::show(dialogs::Kind::Error,
                          QStringLiteral("Existem itens sem Valor de Ajuste. Por Favor, Verifique!"), dialogs::Ok, {},
                          this);
            db::abort();
        }
    }
}

// Reopening runs both hooks again, so the id is read afresh and the handlers are set anew. Callers
// that changed rows call armazenaItens() first, so that the fresh read includes their changes.
void TF_ApuracaoICMSInserirDocumentos::reabreItens()
{
    Q_Itens->close();
    Q_Itens->open();
}

void TF_ApuracaoICMSInserirDocumentos::armazenaItens() { aplicaAlteracoes(*Q_Itens); }

void TF_ApuracaoICMSInserirDocumentos::FormShow()
{
    TF_DetailGrid5::FormShow();
    reabreItens();
    // The key field and the party label depend on values already in the document, so they are set
    // once here and afterwards by the handlers of the model and type controls.
    ModeloEhEletronico(documento().fieldByName(QStringLiteral("MODELO")).value());
    DBRDG_TipoClick();
}

void TF_ApuracaoICMSInserirDocumentos::Q_ItensBeforeOpen()
{
    Q_Itens->paramByName(QStringLiteral("ID_HISTORICO_ICMS_DOC"))
        .setValue(documento().fieldByName(QStringLiteral("ID_HISTORICO_ICMS_DOC")).value());
}

void TF_ApuracaoICMSInserirDocumentos::Q_ItensAfterOpen()
{
    // Set on every open, which is also how the check that B_AddClick() takes off comes back.
    Q_Itens->fieldByName(QStringLiteral("CODIGO_MATERIAL")).onValidate = [this](db::Field&, const QVariant& v) {
        CXG_ItensDBTableView1Column1PropertiesValidate(v);
    };
    Q_Itens->fieldByName(QStringLiteral("VALOR_AJUSTE")).onValidate = [this](db::Field&, const QVariant& v) {
        if (m_limpando)
            return;
        bool ok = false;
        // Accepts a decimal comma, so "12,50" reads as 12.5. Text that is not a number leaves ok
        // false and is refused just like zero, a negative or an empty value.
        const double valor = v.toString().replace(u',', u'.').toDouble(&ok);
        if (!v.isValid() || v.isNull() || v.toString().trimmed().isEmpty() || !ok || valor <= 0) {
            aviso(this, QStringLiteral("O Valor não pode ser zero ou negativo, Por favor, Verifique!"));
            db::abort();
        }
    };
    // The sum is checked on change, after validation, because it needs the new value in the row.
    // While m_limpando is set, neither handler reacts, so a refused value can be emptied.
    Q_Itens->fieldByName(QStringLiteral("VALOR_AJUSTE")).onChange = [this](db::Field&) {
        if (!m_limpando)
            CXG_ItensDBTableView1Column3PropertiesValidate();
    };
}

void TF_ApuracaoICMSInserirDocumentos::DBRDG_TipoClick()
{
    // Index 1 is "Saída", where the other party is the recipient. Any other index, including no
    // choice, shows "Emitente".
    lblEmitente->setText(DBRDG_Tipo->itemIndex() == 1 ? QStringLiteral("Destinatário") : QStringLiteral("Emitente"));
}

void TF_ApuracaoICMSInserirDocumentos::DBEEmitenteExit()
{
    db::Query& d = documento();
    if (DBEEmitente->text().trimmed().isEmpty()) {
        // Just passing through the empty field must not put the document into editing, so the name
        // is cleared only when an edit is already open.
        if (db::editing(d))
            d.fieldByName(QStringLiteral("RAZAO_SOCIAL")).clear();
        return;
    }
    const QVariant nome = BuscaValor(QStringLiteral("TRESK_VEN.ENTIDADE"), QStringLiteral("NOME"),
                                     QStringLiteral("ID_ENTIDADE"), QString(), DBEEmitente->text().trimmed());
    if (!nome.isValid() || nome.isNull()) {
        aviso(this, QStringLiteral("Emitente/Destinatário não encontrado, Por Favor, Verifique!"));
        // An unknown id is removed along with its name, so that the two never disagree, and the
        // abort stops whatever led to this check.
        foca(DBEEmitente);
        if (!db::editing(d))
            d.edit();
        d.fieldByName(QStringLiteral("ID_ENTIDADE_EMITENTE")).clear();
        d.fieldByName(QStringLiteral("RAZAO_SOCIAL")).clear();
        db::abort();
    }
    if (!db::editing(d))
        d.edit();
    d.fieldByName(QStringLiteral("RAZAO_SOCIAL")).setValue(nome);
}

void TF_ApuracaoICMSInserirDocumentos::DBEModeloExit()
{
    db::Query& d = documento();
    if (DBEModelo->text().trimmed().isEmpty()) {
        if (db::editing(d))
            d.fieldByName(QStringLiteral("MODELO_DESCRICAO")).clear();
        ModeloEhEletronico(QVariant());
        return;
    }
    const QVariant descricao =
        BuscaValor(QStringLiteral("TRESK_FIS.MODELO_DOCUMENTO_EFD"), QStringLiteral("DESCRICAO"),
                   QStringLiteral("ID_MODELO_DOCUMENTO_EFD"), QString(), DBEModelo->text().trimmed());
    // Editing starts before the result is examined because both outcomes write to the document:
    // either the description, or the clearing of code and description.
    if (!db::editing(d))
        d.edit();
    if (!descricao.isValid() || descricao.isNull()) {
        aviso(this, QStringLiteral("Modelo de Documento não encontrado. Por Favor, Verifique!"));
        foca(DBEModelo);
        d.fieldByName(QStringLiteral("MODELO")).clear();
        d.fieldByName(QStringLiteral("MODELO_DESCRICAO")).clear();
        ModeloEhEletronico(QVariant());
        return;
    }
    d.fieldByName(QStringLiteral("MODELO_DESCRICAO")).setValue(descricao);
    ModeloEhEletronico(d.fieldByName(QStringLiteral("MODELO")).value());
}

void TF_ApuracaoICMSInserirDocumentos::B_EmitenteClick()
{
    if (!F_PesquisaGlobal5)
        return;
    // For "Saída" the search lists customers, otherwise suppliers, in line with the label beside
    // the field.
    const bool saida = DBRDG_Tipo->itemIndex() == 1;
    const QVariant id = F_PesquisaGlobal5->Open(
        sql(saida ? QStringLiteral("PesquisaClientes") : QStringLiteral("PesquisaFornecedores")), 4, 2, 1,
        pgWordSearch);
    // A picked id goes through the same exit handler as a typed one, so the name is looked up in
    // one place only.
    if (poeEscolhido(documento(), QStringLiteral("ID_ENTIDADE_EMITENTE"), id))
        DBEEmitenteExit();
}

void TF_ApuracaoICMSInserirDocumentos::B_ModeloClick()
{
    if (!F_PesquisaGlobal5)
        return;
    const QVariant id = F_PesquisaGlobal5->Open(sql(QStringLiteral("PesquisaModelos")), 1, 3, 1, pgWordSearch);
    if (poeEscolhido(documento(), QStringLiteral("MODELO"), id))
        DBEModeloExit();
}

void TF_ApuracaoICMSInserirDocumentos::B_AddClick()
{
    if (!F_PesquisaGlobal5)
        return;
    db::Query& d = documento();
    // Read before the search because the id narrows the list of materials offered; the same id
    // later links the new item to its document.
    const qint64 idDocumento = d.fieldByName(QStringLiteral("ID_HISTORICO_ICMS_DOC")).asInteger();
    const QVariant material = F_PesquisaGlobal5->Open(
        sql(QStringLiteral("PesquisaMateriais")).arg(QString::number(idDocumento)), 1, 2, 1, pgWordSearch);
    if (!material.isValid() || material.isNull())
        return;
    // The items refer to a stored document.
    if (db::editing(d)) {
        ExecutaOnExit();
        Grava();
        // Saving ends the edit, so it is reopened for the clerk to go on with the document's
        // fields.
        d.edit();
    }
    Q_Itens->append();
    // The key is drawn from the sequence before the insert, so the row already has its identity
    // when it is posted.
    Q_Itens->fieldByName(QStringLiteral("ID_DOC_ITEM"))
        .setAsFloat(ProximoSequencial(QStringLiteral("TRESK_FIS.SQ_HIST_ICMS_DOC_ITENS")));
    Q_Itens->fieldByName(QStringLiteral("ID_HISTORICO_ICMS_DOC")).setAsInteger(idDocumento);
    // The check is taken off because the material comes from a search made for this document, and
    // because it would also queue a second post, store and reopen on top of the ones done below.
    // Reopening puts it back.
    Q_Itens->fieldByName(QStringLiteral("CODIGO_MATERIAL")).onValidate = nullptr;
    Q_Itens->fieldByName(QStringLiteral("CODIGO_MATERIAL")).setValue(material);
    // The row is stored without a value. It is then reopened for editing at column 2, counted from
    // 0, which is "Valor Ajuste"; until one is entered, ValidaItensSemValor() blocks saving and
    // leaving.
    Q_Itens->post();
    armazenaItens();
    reabreItens();
    Q_Itens->last();
    Q_Itens->edit();
    CXG_ItensDBTableView1->setCurrentColumn(2);
}

void TF_ApuracaoICMSInserirDocumentos::CXG_ItensDBTableView1Column1PropertiesValidate(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull() || valor.toString().trimmed().isEmpty())
        return;
    db::Query q(database(), sql(QStringLiteral("MaterialDisponivel")));
    q.objectName = QStringLiteral("QryMaterialDisponivel");
    q.paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(valor.toString().trimmed());
    q.paramByName(QStringLiteral("ID_HISTORICO_ICMS_DOC"))
        .setValue(documento().fieldByName(QStringLiteral("ID_HISTORICO_ICMS_DOC")).value());
    q.open();
    // A count of 0 covers both cases named in the message: an unknown code and one already used in
    // this document.
    if (q.field(0).asInteger() == 0) {
        aviso(this, QStringLiteral("Material não cadastrado ou já existe no Documento Histórico de ICMS"));
        db::abort();
    }
    // Written, posted, stored and shown with its name once the edit is done (and once no
    // statement runs: a call queued now may come while one does).
    dialogs::Wait::later(this, [this] {
        guarded(this, [this] {
            if (db::editing(*Q_Itens))
                Q_Itens->post();
            armazenaItens();
            reabreItens();
        });
    });
}

void TF_ApuracaoICMSInserirDocumentos::CXG_ItensDBTableView1Column3PropertiesValidate()
{
    // The value just entered must be posted first, or the sum would miss it.
    if (db::editing(*Q_Itens))
        Q_Itens->post();
    // The footer's sum of the item values against the adjustment line's value, in cents.
    qint64 soma = 0;
    const int campo = Q_Itens->fieldByName(QStringLiteral("VALOR_AJUSTE")).index();
    // cellAt() reads the rows without moving the cursor, so the row just changed is still the
    // current one if its value has to be cleared below. Empty cells are skipped.
    for (int i = 0; i < Q_Itens->recordCount(); ++i)
        if (const db::Cell& c = Q_Itens->cellAt(i, campo); c)
            soma += qRound64(QString::fromLatin1(*c).toDouble() * 100);
    const db::Field& valorLinha = entrada()->Linha().fieldByName(QStringLiteral("Valor"));
    // Whole cents keep the comparison exact: as doubles, 0.10 + 0.20 comes out above 0.30, while
    // here it is 10 + 20 against 30. Reaching the limit is allowed: with a line of 100.00, items
    // of 60.00 and 40.00 pass, and 60.00 and 40.01 give 10001 and are refused.
    const qint64 limite = qRound64(valorLinha.asFloat() * 100);
    if (soma <= limite) {
        armazenaItens();
        return;
    }
    const QString somaTexto = grid::decimalTextOf(static_cast<double>(soma) / 100);
    const double limiteValor = valorLinha.asFloat();
    const QString linhaTexto = valorLinha.isNull() ? QStringLiteral("0") : grid::decimalTextOf(limiteValor);
    dialogs::show(dialogs::Kind::Error,
                  QStringLiteral("A Soma dos Itens (R$") + somaTexto
                      + QStringLiteral(") Não pode ser maior do que o Valor do Ajuste (R$") + linhaTexto
                      + QStringLiteral(")"),
                  dialogs::Ok, {}, this);
    // Without the flag, clearing the value would be refused as empty by its own validation and
    // would start this check again.
    m_limpando = true;
    // The destructor resets the flag on every way out, including the abort at the end; left set,
    // it would switch off the value checks for the rest of the window's life.
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{m_limpando};
    Q_Itens->edit();
    Q_Itens->fieldByName(QStringLiteral("VALOR_AJUSTE")).clear();
    Q_Itens->post();
    foca(CXG_ItensDBTableView1);
    CXG_ItensDBTableView1->setCurrentColumn(0);
    db::abort();
}

void TF_ApuracaoICMSInserirDocumentos::B_RemoveClick()
{
    if (!Q_Itens->active() || Q_Itens->isEmpty())
        return;
    if (dialogs::show(dialogs::Kind::Confirmation, QStringLiteral("Tem Certeza que deseja excluir esse Material?"),
                      dialogs::Yes | dialogs::No, {}, this)
        != dialogs::Yes)
        db::abort();
    // A pending edit is dropped, not posted, so a half-typed value on the row being removed cannot
    // trigger the value checks.
    if (db::editing(*Q_Itens))
        Q_Itens->cancel();
    Q_Itens->deleteRecord();
    // The removal is written at once and does not wait for the document to be saved.
    armazenaItens();
}

void TF_ApuracaoICMSInserirDocumentos::B_GravaClick()
{
    // The order counts: items are checked before anything is written, then the adjustment line is
    // stored, and last the document that hangs on it.
    ValidaItensSemValor();
    if (entrada())
        entrada()->GravaLinhaSeEmEdicao();
    TF_DetailGrid5::B_GravaClick();
}

void TF_ApuracaoICMSInserirDocumentos::B_SairClick()
{
    // Leaving is checked as well because items are stored as soon as they are added, so one
    // without a value would otherwise remain in the database.
    ValidaItensSemValor();
    TF_DetailGrid5::B_SairClick();
}

} // namespace fiscal
