#include "BasesFixture.h"

#include "dbctrls/DbControls.h"
#include "forms/DetailGrid5.h"
#include "forms/Erro.h"
#include "grid/DbGrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolButton>

namespace {

using basestest::Bases;
using fiscaltest::whenModalShown;

// A record window with one control of each kind a lock has to reach.
class Registro : public fiscal::TF_DetailGrid5 {
public:
    explicit Registro(db::Query* q)
    {
        setObjectName(QStringLiteral("F_RegistroTeste"));
        setWindowTitle(QStringLiteral("Registro de teste"));
        auto* form = new QFormLayout();
        clientLayout()->addLayout(form);
        edId = new dbctrls::DbEdit(clientArea());
        edId->setObjectName(QStringLiteral("edId"));
        edId->setDataField(q, QStringLiteral("id"));
        form->addRow(QStringLiteral("Código"), edId);
        edNome = new dbctrls::DbEdit(clientArea());
        edNome->setObjectName(QStringLiteral("edNome"));
        edNome->setDataField(q, QStringLiteral("nome"));
        form->addRow(QStringLiteral("Nome"), edNome);
        livre = new QLineEdit(clientArea());
        livre->setObjectName(QStringLiteral("livre"));
        form->addRow(QStringLiteral("Observação"), livre);
        chk = new QCheckBox(QStringLiteral("Ativo"), clientArea());
        form->addRow(QString(), chk);
        combo = new QComboBox(clientArea());
        combo->addItems({QStringLiteral("A"), QStringLiteral("B")});
        form->addRow(QStringLiteral("Tipo"), combo);
        memo = new QPlainTextEdit(clientArea());
        memo->setObjectName(QStringLiteral("memo"));
        memo->setFixedHeight(40);
        form->addRow(QStringLiteral("Histórico"), memo);
        grade = new grid::DbGrid(grid::GridStyle::Plain, QStringLiteral("DBGrid1"), clientArea());
        std::vector<grid::Column> cols(3);
        cols[0].fieldName = QStringLiteral("id");
        cols[0].caption = QStringLiteral("Código");
        cols[1].fieldName = QStringLiteral("NOME");
        cols[1].caption = QStringLiteral("Nome");
        cols[1].width = 160;
        cols[2].fieldName = QStringLiteral("valor");
        cols[2].caption = QStringLiteral("Valor");
        cols[2].displayFormat = QStringLiteral(",0.00");
        grade->setColumns(cols);
        grade->setDataSet(q);
        clientLayout()->addWidget(grade, 1);
        tabela = new grid::DbGrid(grid::GridStyle::TableView, QStringLiteral("cxGrid1DBTableView1"), clientArea());
        tabela->setDataSet(q);
        tabela->setFixedHeight(90);
        clientLayout()->addWidget(tabela);
        extra = addToolButton(QStringLiteral("B_Extra"), QStringLiteral("E&xtra"), QString());
        extra->setEnabled(false); // its own state, which the lock must give back
        usaPopupMenu2(grade);
        FirstTabField = edNome;
    }
    void FormShow() override
    {
        TF_DetailGrid5::FormShow();
        ++shows;
    }
    dbctrls::DbEdit* edId;
    dbctrls::DbEdit* edNome;
    QLineEdit* livre;
    QCheckBox* chk;
    QComboBox* combo;
    QPlainTextEdit* memo;
    grid::DbGrid* grade;
    grid::DbGrid* tabela;
    QToolButton* extra;
    int shows = 0;
};

using DetailGrid5 = Bases;

TEST_F(DetailGrid5, GravaCommitsTheRecordWithTheTransactionAlreadyOpen)
{
    auto q = probe();
    Registro w(q.get());
    std::vector<std::pair<bool, bool>> commits; // (deleting, inside a transaction)
    w.OnCommit = [&](bool deleting) { commits.emplace_back(deleting, fiscal::database().inTransaction()); };
    q->setRecNo(2);
    fiscal::database().startTransaction();
    fiscal::database().exec(QStringLiteral("insert into bases_probe (id, nome) values (50, 'aberta')"));
    bool visible = false;
    whenModalShown([&](QWidget*) {
        visible = w.isVisible();
        w.edNome->setFocus();
        w.edNome->selectAll();
        QTest::keyClicks(w.edNome, QStringLiteral("Beta Alterada")); // typed, still in the edit
        w.B_Grava->click();
    });
    w.AlteraRegistro(q.get());
    EXPECT_TRUE(visible);
    EXPECT_FALSE(fiscal::database().inTransaction());
    EXPECT_EQ(stored(QStringLiteral("select nome from bases_probe where id = 2")), QStringLiteral("Beta Alterada"));
    EXPECT_EQ(stored(QStringLiteral("select count(*) from bases_probe where id = 50")), QStringLiteral("1"));
    EXPECT_EQ(q->state(), db::DataSetState::Browse);
    EXPECT_FALSE(q->updatesPending());
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_EQ(commits[0], std::make_pair(false, true));
    EXPECT_TRUE(rec.shown.empty()); // nothing left to ask when closing
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(DetailGrid5, FailingSaveRollsBackStaysInEditAndReachesTheErrorWindow)
{
    fiscal::DBSync(host); // the error window as the host has it
    auto q = probe();
    q->updateObject->modifySql = QStringLiteral("update bases_probe set nome = :nome where id = :OLD_id and 1 / (id - id) = 1");
    Registro w(q.get());
    q->setRecNo(1);
    QString tecnica, janela;
    db::DataSetState depois = db::DataSetState::Inactive;
    bool emTransacao = true, aberta = false;
    QString valor;
    whenModalShown([&](QWidget*) {
        q->fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Falha"));
        whenModalShown([&](QWidget* e) {
            janela = e->objectName();
            tecnica = fiscal::F_Erro->sMensagemTecnica;
        });
        w.B_Grava->click(); // the error window runs modally in here
        depois = q->state();
        emTransacao = fiscal::database().inTransaction();
        aberta = w.isVisible();
        valor = q->fieldByName(QStringLiteral("nome")).asString();
        // Corrected, the same record saves.
        q->updateObject->modifySql = QStringLiteral("update bases_probe set nome = :nome where id = :OLD_id");
        w.B_Grava->click();
    });
    w.AlteraRegistro(q.get());
    EXPECT_EQ(janela, QStringLiteral("F_Erro"));
    EXPECT_TRUE(tecnica.contains(QStringLiteral("division by zero"))) << tecnica.toStdString();
    EXPECT_EQ(depois, db::DataSetState::Edit);
    EXPECT_FALSE(emTransacao);
    EXPECT_TRUE(aberta);
    EXPECT_EQ(valor, QStringLiteral("Falha"));
    EXPECT_EQ(stored(QStringLiteral("select nome from bases_probe where id = 1")), QStringLiteral("Falha"));
    EXPECT_FALSE(q->updatesPending());
}

struct ExclusaoCase {
    const char* name;
    bool pergunta;
    int retorno;
    dialogs::Button resposta;
    bool asked;
    bool deleted;
};

class Exclusao : public Bases, public ::testing::WithParamInterface<ExclusaoCase> {};

TEST_P(Exclusao, DeletesOnlyOnYes)
{
    const ExclusaoCase& c = GetParam();
    auto q = probe();
    Registro w(q.get());
    std::vector<std::pair<bool, bool>> commits;
    w.OnCommit = [&](bool deleting) { commits.emplace_back(deleting, fiscal::database().inTransaction()); };
    q->setRecNo(3);
    rec.answers = {c.resposta};
    w.ExcluiRegistro(q.get(), c.pergunta, c.retorno);
    ASSERT_EQ(rec.shown.size(), c.asked ? 1u : 0u);
    if (c.asked) {
        EXPECT_EQ(rec.shown[0].text, QStringLiteral("Deseja excluir registro?"));
        EXPECT_EQ(rec.shown[0].kind, dialogs::Kind::Confirmation);
        EXPECT_EQ(rec.shown[0].buttons, dialogs::Buttons(dialogs::Yes | dialogs::No));
    }
    EXPECT_EQ(stored(QStringLiteral("select count(*) from bases_probe where id = 3")), c.deleted ? "0" : "1");
    EXPECT_EQ(q->recordCount(), c.deleted ? 4 : 5);
    EXPECT_FALSE(q->updatesPending());
    EXPECT_FALSE(fiscal::database().inTransaction());
    if (c.deleted) {
        ASSERT_EQ(commits.size(), 1u);
        EXPECT_EQ(commits[0], std::make_pair(true, true));
    } else {
        EXPECT_TRUE(commits.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Exclusao,
                         ::testing::Values(ExclusaoCase{"AskedNo", true, fiscal::mrYes, dialogs::No, true, false},
                                           ExclusaoCase{"AskedYes", true, fiscal::mrNo, dialogs::Yes, true, true},
                                           ExclusaoCase{"NotAskedNo", false, fiscal::mrNo, dialogs::Yes, false, false},
                                           ExclusaoCase{"NotAskedYes", false, fiscal::mrYes, dialogs::No, false, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(DetailGrid5, DeleteRefusedWithoutTheRightAndRolledBackOnError)
{
    auto q = probe();
    Registro w(q.get());
    rights(0, 0, 1);
    q->setRecNo(2);
    EXPECT_THROW(w.ExcluiRegistro(q.get(), true), db::Abort);
    EXPECT_TRUE(rec.shown.empty()); // refused before asking
    EXPECT_EQ(stored(QStringLiteral("select count(*) from bases_probe where id = 2")), QStringLiteral("1"));

    rights(0, 0, 0);
    q->updateObject->deleteSql = QStringLiteral("delete from bases_probe where id = :OLD_id and 1 / (id - id) = 1");
    EXPECT_THROW(w.ExcluiRegistro(q.get(), false, fiscal::mrYes), db::Error);
    EXPECT_FALSE(fiscal::database().inTransaction());
    EXPECT_EQ(q->recordCount(), 5); // the cache put back
    EXPECT_FALSE(q->updatesPending());
    EXPECT_EQ(stored(QStringLiteral("select count(*) from bases_probe where id = 2")), QStringLiteral("1"));
}

TEST_F(DetailGrid5, WithoutTheChangeRightEverythingIsLockedAndNothingSaves)
{
    rights(0, 1, 0);
    auto q = probe();
    Registro w(q.get());
    q->setRecNo(2);
    struct Seen {
        bool novo, grava, sair, novo1, grava1, sair1, adiciona1, modifica1, extra;
        bool nome, livre, memo, chk, combo, grade, tabela, locked, onShow;
        int shows;
    } seen{};
    bool refused = false;
    auto look = [&](Seen& s) {
        s = {w.B_Novo->isEnabled(), w.B_Grava->isEnabled(), w.B_Sair->isEnabled(), w.Novo1->isEnabled(),
             w.Grava1->isEnabled(), w.Sair1->isEnabled(), w.Adiciona1->isEnabled(), w.Modifica1->isEnabled(),
             w.extra->isEnabled(), w.edNome->isReadOnly(), w.livre->isReadOnly(), w.memo->isReadOnly(),
             w.chk->isEnabled(), w.combo->isEnabled(), w.grade->isReadOnly(), w.tabela->isReadOnly(), w.bloqueada(),
             static_cast<bool>(w.OnShow), w.shows};
    };
    whenModalShown([&](QWidget*) {
        look(seen);
        q->fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Proibido"));
        try {
            w.Grava();
        } catch (const db::Abort&) {
            refused = true;
        }
        w.B_Grava->click(); // disabled: nothing
    });
    w.AlteraRegistro(q.get());
    EXPECT_FALSE(seen.novo);
    EXPECT_FALSE(seen.grava);
    EXPECT_TRUE(seen.sair);
    EXPECT_FALSE(seen.novo1);
    EXPECT_FALSE(seen.grava1);
    EXPECT_TRUE(seen.sair1);
    EXPECT_FALSE(seen.adiciona1);
    EXPECT_FALSE(seen.modifica1);
    EXPECT_FALSE(seen.extra);
    EXPECT_TRUE(seen.nome);
    EXPECT_TRUE(seen.livre);
    EXPECT_TRUE(seen.memo);
    EXPECT_FALSE(seen.chk);
    EXPECT_FALSE(seen.combo);
    EXPECT_TRUE(seen.grade);
    EXPECT_TRUE(seen.tabela);
    EXPECT_TRUE(seen.locked);
    EXPECT_FALSE(seen.onShow);
    EXPECT_EQ(seen.shows, 1); // the show handler ran before the lock took it
    EXPECT_TRUE(refused);
    EXPECT_TRUE(rec.shown.empty()); // closing asked nothing
    EXPECT_EQ(q->state(), db::DataSetState::Browse);
    EXPECT_EQ(stored(QStringLiteral("select nome from bases_probe where id = 2")), QStringLiteral("Beta"));

    // Locked a second time: the states saved first are the ones that come back.
    whenModalShown([&](QWidget*) { look(seen); });
    w.AlteraRegistro(q.get());
    EXPECT_TRUE(seen.locked);
    EXPECT_EQ(seen.shows, 2); // the show handler was given back for this run
    EXPECT_FALSE(seen.grava);

    // NovoRegistro (the insert right is there) gives every control its own state back.
    whenModalShown([&](QWidget*) { look(seen); });
    w.NovoRegistro(q.get());
    EXPECT_TRUE(seen.novo);
    EXPECT_TRUE(seen.grava);
    EXPECT_TRUE(seen.novo1);
    EXPECT_TRUE(seen.adiciona1);
    EXPECT_FALSE(seen.extra); // disabled before the lock, disabled after
    EXPECT_FALSE(seen.nome);
    EXPECT_FALSE(seen.livre);
    EXPECT_FALSE(seen.memo);
    EXPECT_TRUE(seen.chk);
    EXPECT_TRUE(seen.combo);
    EXPECT_FALSE(seen.grade);
    EXPECT_FALSE(seen.tabela);
    EXPECT_FALSE(seen.locked);
    EXPECT_TRUE(seen.onShow);
    EXPECT_EQ(seen.shows, 3);
    EXPECT_EQ(w.SavedObjectsCount, 0);
    EXPECT_EQ(q->recordCount(), 5); // the new record was cancelled
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(DetailGrid5, WithoutTheInsertRightNothingIsInsertedNorSaved)
{
    rights(1, 0, 0);
    auto q = probe();
    Registro w(q.get());
    bool shown = false;
    whenModalShown([&](QWidget*) { shown = true; }, 300);
    w.NovoRegistro(q.get());
    QTest::qWait(400);
    EXPECT_FALSE(shown);
    EXPECT_EQ(q->state(), db::DataSetState::Browse);

    q->setRecNo(1);
    int count = 0;
    db::DataSetState state = db::DataSetState::Inactive;
    whenModalShown([&](QWidget*) {
        q->fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Alfa Nova"));
        w.B_Novo->click();
        state = q->state();
        count = q->recordCount();
        rec.answers = {dialogs::No}; // the close prompt
    });
    w.AlteraRegistro(q.get());
    EXPECT_EQ(state, db::DataSetState::Edit);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(stored(QStringLiteral("select nome from bases_probe where id = 1")), QStringLiteral("Alfa"));
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("Dados alterados. Deseja gravar o registro?")});
    EXPECT_EQ(q->fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("Alfa"));
}

TEST_F(DetailGrid5, NovoSavesAndStartsTheNextRecord)
{
    auto q = probe();
    Registro w(q.get());
    q->onNewRecord = [](db::Query& d) { d.fieldByName(QStringLiteral("valor")).setAsFloat(0); };
    int showsAfterNovo = 0;
    db::DataSetState afterNovo = db::DataSetState::Inactive;
    whenModalShown([&](QWidget*) {
        q->fieldByName(QStringLiteral("id")).setAsInteger(60);
        q->fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Primeiro"));
        w.B_Novo->click();
        afterNovo = q->state();
        showsAfterNovo = w.shows;
        q->fieldByName(QStringLiteral("id")).setAsInteger(61);
        q->fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Segundo"));
        w.Grava1->trigger(); // the menu item clicks B_Grava
    });
    w.NovoRegistro(q.get());
    EXPECT_EQ(afterNovo, db::DataSetState::Insert);
    EXPECT_EQ(showsAfterNovo, 2); // the show handler prepares the new record
    EXPECT_EQ(stored(QStringLiteral("select string_agg(nome, ',' order by id) from bases_probe where id >= 60")),
              QStringLiteral("Primeiro,Segundo"));
    EXPECT_TRUE(rec.shown.empty());
}

TEST_F(DetailGrid5, CancelAtTheClosePromptKeepsTheWindowAndTheChanges)
{
    auto q = probe();
    Registro w(q.get());
    q->setRecNo(3);
    bool openAfterCancel = false, openAfterYes = true;
    QString nomeAfterCancel;
    db::DataSetState stateAfterCancel = db::DataSetState::Inactive;
    whenModalShown([&](QWidget*) {
        q->fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Gama Mudada"));
        rec.answers = {dialogs::Cancel};
        QTest::keyClick(&w, Qt::Key_Escape); // Sair1
        openAfterCancel = w.isVisible();
        stateAfterCancel = q->state();
        nomeAfterCancel = q->fieldByName(QStringLiteral("nome")).asString();
        rec.answers = {dialogs::Yes};
        w.B_Sair->click();
        openAfterYes = w.isVisible();
    });
    w.AlteraRegistro(q.get());
    EXPECT_TRUE(openAfterCancel);
    EXPECT_EQ(stateAfterCancel, db::DataSetState::Edit);
    EXPECT_EQ(nomeAfterCancel, QStringLiteral("Gama Mudada"));
    EXPECT_FALSE(openAfterYes);
    ASSERT_EQ(rec.shown.size(), 2u);
    EXPECT_EQ(rec.shown[0].text, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
    EXPECT_EQ(rec.shown[0].buttons, dialogs::Buttons(dialogs::Yes | dialogs::No | dialogs::Cancel));
    EXPECT_EQ(stored(QStringLiteral("select nome from bases_probe where id = 3")), QStringLiteral("Gama Mudada"));

    // An untouched record closes without a question; "No" drops the changes.
    rec.shown.clear();
    whenModalShown();
    w.AlteraRegistro(q.get());
    EXPECT_TRUE(rec.shown.empty());
    whenModalShown([&](QWidget*) {
        q->fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Descartada"));
        rec.answers = {dialogs::No};
    });
    w.AlteraRegistro(q.get());
    EXPECT_EQ(rec.shown.size(), 1u);
    EXPECT_EQ(q->fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("Gama Mudada"));
    EXPECT_FALSE(q->updatesPending());
}

// The record window with an edit of the amount.
class RegistroComValor : public Registro {
public:
    explicit RegistroComValor(db::Query* q) : Registro(q)
    {
        edValor = new dbctrls::DbEdit(clientArea());
        edValor->setObjectName(QStringLiteral("edValor"));
        edValor->setDataField(q, QStringLiteral("valor"));
        clientLayout()->insertWidget(0, edValor);
    }
    dbctrls::DbEdit* edValor;
};

// A value the field refuses stays typed, and the window can still be left: "Sair" and Esc reach
// the save question; "Não" drops the typed text, "Sim" tries it again (refused again, the window
// stays open with it), and an amount typed as the window shows amounts is saved.
TEST_F(DetailGrid5, ARefusedValueStillLetsTheWindowAskAndLeave)
{
    auto q = probe();
    RegistroComValor w(q.get());
    const QString pergunta = QStringLiteral("Dados alterados. Deseja gravar o registro?");
    auto digitaValor = [&](const QString& texto) {
        w.edValor->setFocus();
        w.edValor->selectAll();
        QTest::keyClicks(w.edValor, texto);
    };
    struct Saida {
        bool esc;
        dialogs::Button resposta;
    } saidas[] = {{true, dialogs::No}, {false, dialogs::No}};
    for (const Saida& s : saidas) {
        SCOPED_TRACE(s.esc ? "Esc" : "Sair");
        q->setRecNo(3);
        rec.shown.clear();
        errors.clear();
        bool aberta = true;
        whenModalShown([&](QWidget*) {
            QApplication::setActiveWindow(&w);
            digitaValor(QStringLiteral("4a5"));
            rec.answers = {s.resposta};
            if (s.esc)
                QTest::keyClick(w.edValor, Qt::Key_Escape);
            else
                w.B_Sair->click();
            aberta = w.isVisible();
            if (aberta)
                w.QDialog::done(QDialog::Rejected); // a window that cannot be left ends the test's run
        });
        w.AlteraRegistro(q.get());
        EXPECT_FALSE(aberta);
        EXPECT_EQ(rec.texts(), QStringList{pergunta});
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        EXPECT_FALSE(w.edValor->pending());
        EXPECT_EQ(w.edValor->text(), QStringLiteral("30,25"));
        EXPECT_EQ(stored(QStringLiteral("select valor from bases_probe where id = 3")), QStringLiteral("30.25"));
    }

    q->setRecNo(3);
    rec.shown.clear();
    errors.clear();
    bool abertaAposSim = false, abertaAposGravar = true;
    QString texto;
    whenModalShown([&](QWidget*) {
        QApplication::setActiveWindow(&w);
        digitaValor(QStringLiteral("4a5"));
        rec.answers = {dialogs::Yes};
        w.B_Sair->click();
        abertaAposSim = w.isVisible();
        texto = w.edValor->text();
        digitaValor(QStringLiteral("1.234,56"));
        rec.answers = {dialogs::Yes};
        w.B_Sair->click();
        abertaAposGravar = w.isVisible();
        if (abertaAposGravar)
            w.QDialog::done(QDialog::Rejected);
    });
    w.AlteraRegistro(q.get());
    EXPECT_TRUE(abertaAposSim);
    EXPECT_EQ(texto, QStringLiteral("4a5"));
    EXPECT_EQ(errors, QStringList{QStringLiteral("'4a5' não é um valor numérico válido")});
    EXPECT_FALSE(abertaAposGravar);
    EXPECT_EQ(rec.texts(), (QStringList{pergunta, pergunta}));
    EXPECT_EQ(stored(QStringLiteral("select valor from bases_probe where id = 3")), QStringLiteral("1234.56"));
}

TEST_F(DetailGrid5, ConsultaSwitchesSavingOffForItsRun)
{
    auto q = probe();
    Registro w(q.get());
    bool grava = true, novo = true, refused = false;
    whenModalShown([&](QWidget*) {
        grava = w.B_Grava->isEnabled() || w.Grava1->isEnabled();
        novo = w.B_Novo->isEnabled() || w.Novo1->isEnabled();
        try {
            w.Grava();
        } catch (const db::Abort&) {
            refused = true;
        }
    });
    w.ConsultaRegistro(q.get());
    EXPECT_FALSE(grava);
    EXPECT_FALSE(novo);
    EXPECT_TRUE(refused);
    EXPECT_TRUE(w.B_Grava->isEnabled());
    EXPECT_TRUE(w.Novo1->isEnabled());
    EXPECT_EQ(q->state(), db::DataSetState::Browse);
    EXPECT_TRUE(rec.shown.empty());
}

struct IdiomaCase {
    int language;
    const char* novo;
    const char* sair;
    const char* exclui;
    const char* grava;
};

class Idioma : public Bases, public ::testing::WithParamInterface<IdiomaCase> {};

TEST_P(Idioma, CaptionsAndPromptsInTheActiveLanguage)
{
    const IdiomaCase& c = GetParam();
    fiscal::DataModule_Library->siLangDispatcher_Main.setActiveLanguage(c.language);
    auto q = probe();
    Registro w(q.get());
    EXPECT_EQ(w.B_Novo->text(), QString::fromUtf8(c.novo));
    EXPECT_EQ(w.Novo1->text(), QString::fromUtf8(c.novo));
    EXPECT_EQ(w.B_Sair->text(), QString::fromUtf8(c.sair));
    EXPECT_EQ(w.B_Grava->text(), QStringLiteral("&Grava"));
    rec.answers = {dialogs::No};
    w.ExcluiRegistro(q.get(), true);
    whenModalShown([&](QWidget*) {
        q->fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("x"));
        rec.answers = {dialogs::No};
    });
    w.AlteraRegistro(q.get());
    EXPECT_EQ(rec.texts(), (QStringList{QString::fromUtf8(c.exclui), QString::fromUtf8(c.grava)}));
    // Switching back re-applies the captions of a window that exists.
    fiscal::DataModule_Library->siLangDispatcher_Main.setActiveLanguage(1);
    EXPECT_EQ(w.B_Novo->text(), QStringLiteral("&Novo"));
    EXPECT_EQ(w.Exclui1->text(), QStringLiteral("&Exclui"));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, Idioma,
    ::testing::Values(IdiomaCase{1, "&Novo", "&Sair", "Deseja excluir registro?", "Dados alterados. Deseja gravar o registro?"},
                      IdiomaCase{2, "&Nuevo", "&Salir", "Desea borrar el registro?", "Desea gravar el registro?"},
                      IdiomaCase{3, "&New", "E&xit", "Do you delete record?", "Do you save record?"}),
    [](const auto& p) { return std::to_string(p.param.language); });

TEST_F(DetailGrid5, CliqueTituloTwiceLeavesOneOrderBy)
{
    auto q = std::make_unique<db::Query>(fiscal::database(), QStringLiteral("select id, nome from bases_probe t"));
    q->open();
    Registro w(q.get());
    w.CliqueTitulo(w.grade, 1);
    EXPECT_EQ(q->sql().split(u'\n'), (QStringList{QStringLiteral("select id, nome from bases_probe t"),
                                                  QStringLiteral("/* Clausula WHERE */"),
                                                  QStringLiteral("/* Clausula ORDER BY */"),
                                                  QStringLiteral("ORDER BY \"nome\"")}));
    ASSERT_TRUE(q->active());
    q->first();
    EXPECT_EQ(q->fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("Alfa"));
    q->last();
    EXPECT_TRUE(q->fieldByName(QStringLiteral("nome")).isNull()); // nulls last, ascending
    w.CliqueTitulo(w.grade, 0);
    const QStringList lines = q->sql().split(u'\n');
    EXPECT_EQ(lines.count(QStringLiteral("/* Clausula ORDER BY */")), 1);
    EXPECT_EQ(lines.filter(QStringLiteral("ORDER BY \"")).size(), 1);
    EXPECT_EQ(lines.last(), QStringLiteral("ORDER BY \"id\""));
    EXPECT_EQ(lines.count(QStringLiteral("/* Clausula WHERE */")), 1);
    // A header click does the same through the grid.
    w.ligaCliqueTitulo(w.grade);
    emit w.grade->titleClicked(2);
    EXPECT_EQ(q->sql().split(u'\n').last(), QStringLiteral("ORDER BY \"valor\"")) << errors.join(u'\n').toStdString();
}

TEST_F(DetailGrid5, EnterMovesToTheNextControlOrColumnAndBreaksLinesInAMemo)
{
    auto q = probe();
    Registro w(q.get());
    w.MainTable = q.get();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    w.edNome->setFocus();
    QTest::keyClick(w.edNome, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.livre);
    w.memo->setFocus();
    QTest::keyClicks(w.memo, QStringLiteral("a"));
    QTest::keyClick(w.memo, Qt::Key_Return);
    QTest::keyClicks(w.memo, QStringLiteral("b"));
    EXPECT_EQ(w.memo->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_EQ(QApplication::focusWidget(), w.memo);
    // A plain grid: the next column, from the last back to the first.
    auto* plain = new grid::DbGrid(grid::GridStyle::Plain, QStringLiteral("DBGrid2"), w.clientArea());
    plain->setDataSet(q.get());
    w.clientLayout()->addWidget(plain);
    plain->show();
    plain->setFocus();
    plain->setCurrentColumn(3);
    QTest::keyClick(plain->view(), Qt::Key_Return);
    EXPECT_EQ(plain->currentColumn(), 0);
    QTest::keyClick(plain->view(), Qt::Key_Enter);
    EXPECT_EQ(plain->currentColumn(), 1);
    EXPECT_EQ(QApplication::focusWidget(), plain->view());
    // A grid with the second menu: its Enter and Insert are the menu's (not Novo1's).
    int modifica = 0, adiciona = 0, novo = 0;
    QObject::connect(w.Modifica1, &QAction::triggered, [&] { ++modifica; });
    QObject::connect(w.Adiciona1, &QAction::triggered, [&] { ++adiciona; });
    QObject::connect(w.Novo1, &QAction::triggered, [&] { ++novo; });
    w.grade->setFocus();
    QTest::keyClick(w.grade->view(), Qt::Key_Return);
    QTest::keyClick(w.grade->view(), Qt::Key_Insert);
    EXPECT_EQ(modifica, 1);
    EXPECT_EQ(adiciona, 1);
    EXPECT_EQ(novo, 0);
    w.edNome->setFocus();
    QTest::keyClick(w.edNome, Qt::Key_Insert);
    EXPECT_EQ(novo, 1);
    w.hide();
}

TEST_F(DetailGrid5, Screenshot)
{
    const QString dir = qEnvironmentVariable("FISCAL_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "FISCAL_SCREENSHOT_DIR not set";
    auto q = probe();
    Registro w(q.get());
    q->setRecNo(2);
    w.resize(560, 460);
    whenModalShown([&](QWidget*) {
        QApplication::processEvents();
        EXPECT_TRUE(w.grab().save(QDir(dir).filePath(QStringLiteral("registro.png"))));
    });
    w.AlteraRegistro(q.get());
}

} // namespace
