#include "forms/FiltroGlobal2.h"

#include "DataModule.h"
#include "ModuleApplication.h"
#include "db/Query.h"
#include "forms/DetailGrid5.h"
#include "forms/EntryGrid5.h"
#include "grid/Format.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace fiscal {

const QString SqlCriterios = QStringLiteral(
    "select null::varchar(2) conector, null::varchar(30) campo, null::varchar(15) operador, "
    "null::varchar(40) valor1, null::varchar(40) valor2 where false");

const QStringList OperadoresFiltro = {
    QStringLiteral("CONTENDO"),    QStringLiteral("DENTRO"), QStringLiteral("DIFERENTE"),   QStringLiteral("ENTRE"),
    QStringLiteral("FINALIZADO"),  QStringLiteral("IGUAL"),  QStringLiteral("INICIADO"),    QStringLiteral("MAIOR"),
    QStringLiteral("MAIOR IGUAL"), QStringLiteral("MENOR"),  QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO")};

namespace {

const QString kNulo = QStringLiteral("NULO");
const QString kEntre = QStringLiteral("ENTRE");
const QString kCampos[] = {QStringLiteral("conector"), QStringLiteral("campo"), QStringLiteral("operador"),
                           QStringLiteral("valor1"), QStringLiteral("valor2")};

QString operadorSql(const QString& op)
{
    if (op == kEntre)
        return QStringLiteral("BETWEEN");
    if (op == QLatin1String("INICIADO") || op == QLatin1String("FINALIZADO") || op == QLatin1String("CONTENDO"))
        return QStringLiteral("LIKE");
    if (op == QLatin1String("IGUAL"))
        return QStringLiteral("=");
    if (op == QLatin1String("MAIOR"))
        return QStringLiteral(">");
    if (op == QLatin1String("MAIOR IGUAL"))
        return QStringLiteral(">=");
    if (op == QLatin1String("MENOR"))
        return QStringLiteral("<");
    if (op == QLatin1String("MENOR IGUAL"))
        return QStringLiteral("<=");
    if (op == QLatin1String("DIFERENTE"))
        return QStringLiteral("<>");
    if (op == kNulo)
        return QStringLiteral("IS NULL");
    if (op == QLatin1String("DENTRO"))
        return QStringLiteral("IN");
    return {};
}

// A field of the data set by the name a criterion gives: exactly, else without case.
db::Field* campoDoDataSet(db::Query* q, const QString& name)
{
    for (int i = 0; i < q->fieldCount(); ++i)
        if (q->field(i).fieldName() == name)
            return &q->field(i);
    return q->findField(name);
}

QDate dataDigitada(const QString& text)
{
    const QString t = text.trimmed();
    QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    return d;
}

// The value of a criterion as the chosen field's class wants it bound; invalid for a bad date.
bool valorDoCampo(const QString& text, db::FieldType type, QVariant& out)
{
    switch (type) {
    case db::FieldType::Date:
    case db::FieldType::DateTime: {
        const QDate d = dataDigitada(text);
        if (!d.isValid())
            return false;
        out = d;
        return true;
    }
    case db::FieldType::Integer:
    case db::FieldType::Numeric:
    case db::FieldType::Float: {
        // Numbers are typed the Brazilian way: "1.234,56" reaches the database as 1234.56; a
        // pattern's wildcards stay around the number typed.
        QString n = text;
        const bool antes = n.startsWith(u'%');
        if (antes)
            n.remove(0, 1);
        const bool depois = n.endsWith(u'%');
        if (depois)
            n.chop(1);
        out = (antes ? QStringLiteral("%") : QString()) + grid::numberText(n, type == db::FieldType::Integer)
            + (depois ? QStringLiteral("%") : QString());
        return true;
    }
    default:
        out = text;
        return true;
    }
}

QString semAspas(QString element)
{
    element = element.trimmed();
    if (element.size() >= 2
        && ((element.startsWith(u'\'') && element.endsWith(u'\'')) || (element.startsWith(u'"') && element.endsWith(u'"'))))
        element = element.mid(1, element.size() - 2);
    return element;
}

} // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    setWindowTitle(QStringLiteral("Filtro"));
    m_criterio = std::make_unique<db::Query>(database(), SqlCriterios);
    Q_Criterio = m_criterio.get();
    Q_Criterio->objectName = QStringLiteral("Q_Criterio");
    Q_Criterio->cachedUpdates = true;
    Q_Criterio->onNewRecord = [this](db::Query&) { Q_CriterioNewRecord(); };
    m_listener = Q_Criterio->addListener([this](db::Query&) {
        if (m_gravando)
            return;
        if (Q_Criterio->recordCount() != m_rowCount)
            recriaLinhas();
        else
            carregaLinhas();
    });

    auto* outer = new QVBoxLayout(this);
    GroupBox1 = new QGroupBox(QStringLiteral("Critério de Seleção"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* box = new QVBoxLayout(GroupBox1);
    auto* titles = new QHBoxLayout();
    auto title = [&](const QString& text, int width, const char* name) {
        auto* l = new QLabel(text, GroupBox1);
        l->setObjectName(QString::fromLatin1(name));
        if (width > 0)
            l->setFixedWidth(width);
        titles->addWidget(l);
    };
    title(QString(), 56, "Label4");
    title(QStringLiteral("Campo"), 170, "Label1");
    title(QStringLiteral("Operador"), 120, "Label2");
    title(QStringLiteral("Valor"), 0, "Label3");
    box->addLayout(titles);
    auto* scroll = new QScrollArea(GroupBox1);
    scroll->setObjectName(QStringLiteral("DBCtrlGrid1"));
    scroll->setWidgetResizable(true);
    m_rows = new QWidget(scroll);
    m_rowsLayout = new QVBoxLayout(m_rows);
    m_rowsLayout->setContentsMargins(2, 2, 2, 2);
    m_rowsLayout->setSpacing(2);
    m_rowsLayout->addStretch(1);
    scroll->setWidget(m_rows);
    box->addWidget(scroll, 1);
    auto* nav = new QHBoxLayout();
    DBNavigator1_Insert = new QToolButton(GroupBox1);
    DBNavigator1_Insert->setObjectName(QStringLiteral("DBNavigator1_Insert"));
    DBNavigator1_Insert->setText(QStringLiteral("+"));
    DBNavigator1_Insert->setToolTip(QStringLiteral("Inserir critério"));
    DBNavigator1_Delete = new QToolButton(GroupBox1);
    DBNavigator1_Delete->setObjectName(QStringLiteral("DBNavigator1_Delete"));
    DBNavigator1_Delete->setText(QStringLiteral("\u2212"));
    DBNavigator1_Delete->setToolTip(QStringLiteral("Excluir critério"));
    nav->addWidget(DBNavigator1_Insert);
    nav->addWidget(DBNavigator1_Delete);
    nav->addStretch(1);
    box->addLayout(nav);
    outer->addWidget(GroupBox1, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    B_OK = new QPushButton(QStringLiteral("&OK"), this);
    B_OK->setObjectName(QStringLiteral("B_OK"));
    B_OK->setAutoDefault(false);
    B_Cancela = new QPushButton(QStringLiteral("&Cancela"), this);
    B_Cancela->setObjectName(QStringLiteral("B_Cancela"));
    B_Cancela->setAutoDefault(false);
    buttons->addWidget(B_OK);
    buttons->addWidget(B_Cancela);
    outer->addLayout(buttons);

    connect(B_OK, &QPushButton::clicked, this, [this] { guarded(this, [this] { B_OKClick(); }); });
    connect(B_Cancela, &QPushButton::clicked, this, [this] { guarded(this, [this] { B_CancelaClick(); }); });
    connect(DBNavigator1_Insert, &QToolButton::clicked, this,
            [this] { guarded(this, [this] { DBNavigator1_InsertClick(); }); });
    connect(DBNavigator1_Delete, &QToolButton::clicked, this,
            [this] { guarded(this, [this] { DBNavigator1_DeleteClick(); }); });
    resize(640, 300);
}

TF_FiltroGlobal2::~TF_FiltroGlobal2()
{
    // The rows' handlers use Q_Criterio, which goes before the child widgets do.
    for (const Linha& l : m_linhas)
        delete l.painel;
    m_linhas.clear();
    if (m_criterio)
        m_criterio->removeListener(m_listener);
}

dialogs::Button TF_FiltroGlobal2::Mensagem(dialogs::Kind kind, const QString& text)
{
    for (QObject* o = parent(); o; o = o->parent())
        if (auto* lista = qobject_cast<TF_EntryGrid5*>(o))
            return lista->Mensagem(kind, text, dialogs::Ok);
    return dialogs::show(kind, text, dialogs::Ok, {}, this);
}

void TF_FiltroGlobal2::Q_CriterioNewRecord()
{
    Q_Criterio->fieldByName(QStringLiteral("conector")).setAsString(QStringLiteral("E"));
    Q_Criterio->fieldByName(QStringLiteral("operador")).setAsString(QStringLiteral("IGUAL"));
    if (Q_Criterio->fieldByName(QStringLiteral("campo")).isNull())
        Q_Criterio->fieldByName(QStringLiteral("campo")).setAsString(CampoDefault);
}

void TF_FiltroGlobal2::DBComboBox2Change(int row)
{
    if (row < 0 || row >= static_cast<int>(m_linhas.size()))
        return;
    const QString op = m_linhas[static_cast<size_t>(row)].DBComboBox2->currentText();
    if (op == kNulo)
        grava(row, QStringLiteral("valor1"), QString());
    if (op != kEntre)
        grava(row, QStringLiteral("valor2"), QString());
    carregaLinhas();
}

void TF_FiltroGlobal2::B_OKClick()
{
    if (QWidget* f = focusWidget())
        f->clearFocus();
    m_confirmado = true;
    done(QDialog::Accepted);
}

void TF_FiltroGlobal2::B_CancelaClick()
{
    m_confirmado = false;
    done(QDialog::Rejected);
}

void TF_FiltroGlobal2::DBNavigator1_InsertClick()
{
    if (!Q_Criterio->active())
        Q_Criterio->open();
    if (m_atual >= 0 && m_atual < Q_Criterio->recordCount())
        Q_Criterio->setRecNo(m_atual + 1);
    Q_Criterio->insert();
    Q_Criterio->post();
    m_atual = Q_Criterio->recNo() - 1;
    if (m_atual >= 0 && m_atual < static_cast<int>(m_linhas.size()))
        m_linhas[static_cast<size_t>(m_atual)].DBComboBox1->setFocus();
}

void TF_FiltroGlobal2::DBNavigator1_DeleteClick()
{
    if (!Q_Criterio->active() || Q_Criterio->isEmpty())
        return;
    Q_Criterio->setRecNo(std::clamp(m_atual, 0, Q_Criterio->recordCount() - 1) + 1);
    Q_Criterio->deleteRecord();
    m_atual = std::max(Q_Criterio->recNo() - 1, 0);
}

void TF_FiltroGlobal2::grava(int row, const QString& field, const QString& value)
{
    if (m_carregando || !Q_Criterio->active() || row < 0 || row >= Q_Criterio->recordCount())
        return;
    m_gravando = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_gravando};
    Q_Criterio->setRecNo(row + 1);
    db::Field& f = Q_Criterio->fieldByName(field);
    if (f.asString() == value)
        return;
    Q_Criterio->edit();
    try {
        f.setAsString(value);
    } catch (...) {
        // A refused text (a NUL in it) leaves the criterion as it was, and the row shows that.
        Q_Criterio->cancel();
        carregaLinhas();
        throw;
    }
    Q_Criterio->post();
}

void TF_FiltroGlobal2::recriaLinhas()
{
    for (const Linha& l : m_linhas)
        delete l.painel;
    m_linhas.clear();
    const int n = Q_Criterio->active() ? Q_Criterio->recordCount() : 0;
    m_rowCount = Q_Criterio->active() ? n : -1;
    for (int i = 0; i < n; ++i) {
        Linha l;
        l.painel = new QWidget(m_rows);
        l.painel->setObjectName(QStringLiteral("Linha%1").arg(i + 1));
        auto* h = new QHBoxLayout(l.painel);
        h->setContentsMargins(0, 0, 0, 0);
        l.DBComboBox3 = new QComboBox(l.painel);
        l.DBComboBox3->setObjectName(QStringLiteral("DBComboBox3"));
        l.DBComboBox3->addItems({QStringLiteral("E"), QStringLiteral("OU")});
        l.DBComboBox3->setFixedWidth(56);
        l.DBComboBox1 = new QComboBox(l.painel);
        l.DBComboBox1->setObjectName(QStringLiteral("DBComboBox1"));
        l.DBComboBox1->setEditable(true);
        l.DBComboBox1->setInsertPolicy(QComboBox::NoInsert);
        l.DBComboBox1->addItems(Campos);
        l.DBComboBox1->setFixedWidth(170);
        l.DBComboBox2 = new QComboBox(l.painel);
        l.DBComboBox2->setObjectName(QStringLiteral("DBComboBox2"));
        l.DBComboBox2->addItems(OperadoresFiltro);
        l.DBComboBox2->setFixedWidth(120);
        l.DBEdit1 = new QLineEdit(l.painel);
        l.DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
        l.DBEdit1->setMaxLength(40);
        l.DBEdit2 = new QLineEdit(l.painel);
        l.DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
        l.DBEdit2->setMaxLength(40);
        for (QWidget* w : {static_cast<QWidget*>(l.DBComboBox3), static_cast<QWidget*>(l.DBComboBox1),
                           static_cast<QWidget*>(l.DBComboBox2), static_cast<QWidget*>(l.DBEdit1),
                           static_cast<QWidget*>(l.DBEdit2)}) {
            h->addWidget(w);
            w->setProperty("linha", i);
            w->installEventFilter(this);
        }
        l.DBComboBox1->lineEdit()->setProperty("linha", i);
        l.DBComboBox1->lineEdit()->installEventFilter(this);
        m_rowsLayout->insertWidget(i, l.painel);
        connect(l.DBComboBox3, &QComboBox::currentTextChanged, this, [this, i](const QString& t) {
            guarded(this, [&] { grava(i, QStringLiteral("conector"), t); });
        });
        connect(l.DBComboBox1, &QComboBox::currentTextChanged, this, [this, i](const QString& t) {
            guarded(this, [&] { grava(i, QStringLiteral("campo"), t); });
        });
        connect(l.DBComboBox2, &QComboBox::currentTextChanged, this, [this, i](const QString& t) {
            if (m_carregando)
                return;
            guarded(this, [&] {
                grava(i, QStringLiteral("operador"), t);
                DBComboBox2Change(i);
            });
        });
        connect(l.DBEdit1, &QLineEdit::textEdited, this, [this, i](const QString& t) {
            guarded(this, [&] { grava(i, QStringLiteral("valor1"), t); });
        });
        connect(l.DBEdit2, &QLineEdit::textEdited, this, [this, i](const QString& t) {
            guarded(this, [&] { grava(i, QStringLiteral("valor2"), t); });
        });
        m_linhas.push_back(l);
    }
    carregaLinhas();
}

void TF_FiltroGlobal2::carregaLinhas()
{
    if (!Q_Criterio->active())
        return;
    m_carregando = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_carregando};
    for (int i = 0; i < static_cast<int>(m_linhas.size()) && i < Q_Criterio->recordCount(); ++i) {
        const Linha& l = m_linhas[static_cast<size_t>(i)];
        auto text = [&](const QString& field) {
            const int fi = Q_Criterio->fieldByName(field).index();
            const db::Cell& c = Q_Criterio->cellAt(i, fi);
            return c ? QString::fromUtf8(*c) : QString();
        };
        auto setCombo = [](QComboBox* combo, const QString& t) {
            if (combo->isEditable()) {
                if (combo->currentText() != t)
                    combo->setEditText(t);
                return;
            }
            int at = combo->findText(t);
            if (at < 0 && !t.isEmpty()) {
                combo->addItem(t); // a saved value outside the list stays visible (and is refused later)
                at = combo->count() - 1;
            }
            combo->setCurrentIndex(at);
        };
        setCombo(l.DBComboBox3, text(QStringLiteral("conector")));
        setCombo(l.DBComboBox1, text(QStringLiteral("campo")));
        setCombo(l.DBComboBox2, text(QStringLiteral("operador")));
        if (l.DBEdit1->text() != text(QStringLiteral("valor1")))
            l.DBEdit1->setText(text(QStringLiteral("valor1")));
        if (l.DBEdit2->text() != text(QStringLiteral("valor2")))
            l.DBEdit2->setText(text(QStringLiteral("valor2")));
        ajustaSomenteLeitura(i);
    }
}

void TF_FiltroGlobal2::ajustaSomenteLeitura(int row)
{
    const Linha& l = m_linhas[static_cast<size_t>(row)];
    const QString op = l.DBComboBox2->currentText();
    const bool semValor1 = op == kNulo;
    const bool semValor2 = op != kEntre;
    l.DBEdit1->setReadOnly(semValor1);
    l.DBEdit1->setCursor(semValor1 ? Qt::ForbiddenCursor : Qt::IBeamCursor);
    l.DBEdit2->setReadOnly(semValor2);
    l.DBEdit2->setCursor(semValor2 ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

bool TF_FiltroGlobal2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        bool ok = false;
        const int row = watched->property("linha").toInt(&ok);
        if (ok && row != m_atual) {
            m_atual = row;
            guarded(this, [this] {
                if (Q_Criterio->active() && m_atual < Q_Criterio->recordCount())
                    Q_Criterio->setRecNo(m_atual + 1);
            });
        }
    }
    return QDialog::eventFilter(watched, event);
}

TF_FiltroGlobal2::Resultado TF_FiltroGlobal2::montaCondicoes(db::Query* MTable, const QStringList& reservados,
                                                             Condicoes& out)
{
    int proximo = 1;
    auto novoParametro = [&](const QVariant& v) {
        QString name;
        do
            name = QStringLiteral("FILTRO_%1").arg(proximo++);
        while (reservados.contains(name, Qt::CaseInsensitive));
        out.valores.emplace_back(name, v);
        return u':' + name;
    };
    int row = 0;
    for (Q_Criterio->first(); !Q_Criterio->eof(); Q_Criterio->next(), ++row) {
        const QString conector = Q_Criterio->fieldByName(QStringLiteral("conector")).asString().trimmed().toUpper();
        const QString campo = Q_Criterio->fieldByName(QStringLiteral("campo")).asString().trimmed();
        const QString operador = Q_Criterio->fieldByName(QStringLiteral("operador")).asString().trimmed().toUpper();
        const QString valor1 = Q_Criterio->fieldByName(QStringLiteral("valor1")).asString();
        const QString valor2 = Q_Criterio->fieldByName(QStringLiteral("valor2")).asString();

        QString ligacao;
        if (row > 0) {
            if (conector == QLatin1String("E"))
                ligacao = QStringLiteral("AND");
            else if (conector == QLatin1String("OU"))
                ligacao = QStringLiteral("OR");
            else
                return Resultado::CriterioInvalido;
        }
        // Only the query's own fields reach the SQL text, quoted as identifiers.
        db::Field* f = campo.isEmpty() ? nullptr : campoDoDataSet(MTable, campo);
        const QString sqlOp = operadorSql(operador);
        if (!f || f->isCalculated() || sqlOp.isEmpty())
            return Resultado::CriterioInvalido;
        const db::FieldType type = f->dataType();

        QString valor;
        QVariant v;
        if (operador == kNulo) {
            // no value
        } else if (operador == QLatin1String("DENTRO")) {
            QStringList params;
            for (const QString& element : valor1.split(u',')) {
                const QString e = semAspas(element);
                if (e.isEmpty())
                    continue;
                if (!valorDoCampo(e, type, v))
                    return Resultado::DataInvalida;
                params << novoParametro(v);
            }
            if (params.isEmpty())
                params << novoParametro(QVariant());
            valor = u'(' + params.join(QStringLiteral(", ")) + u')';
        } else if (operador == kEntre) {
            if (!valorDoCampo(valor1.trimmed(), type, v))
                return Resultado::DataInvalida;
            const QString a = novoParametro(v);
            if (!valorDoCampo(valor2.trimmed(), type, v))
                return Resultado::DataInvalida;
            valor = a + QStringLiteral(" AND ") + novoParametro(v);
        } else {
            QString text = valor1.trimmed();
            if (operador == QLatin1String("INICIADO"))
                text = text + u'%';
            else if (operador == QLatin1String("FINALIZADO"))
                text = u'%' + text;
            else if (operador == QLatin1String("CONTENDO"))
                text = u'%' + text + u'%';
            if (!valorDoCampo(text, type, v))
                return Resultado::DataInvalida;
            valor = novoParametro(v);
        }
        QString coluna = IdentificadorSql(f->fieldName());
        // A pattern on a number compares its text, as the database did implicitly before.
        if (sqlOp == QLatin1String("LIKE") && type != db::FieldType::String && type != db::FieldType::Unknown)
            coluna += QStringLiteral("::text");
        if (out.linhas.isEmpty())
            out.linhas << MarcadorWhere << QStringLiteral("WHERE ");
        // ESCAPE '': a backslash typed in the value is a character, as in the search window.
        if (sqlOp == QLatin1String("LIKE"))
            valor += QStringLiteral(" ESCAPE ''");
        out.linhas << ligacao + QStringLiteral("  ") + coluna + u' ' + sqlOp + u' ' + valor;
    }
    return Resultado::Ok;
}

bool TF_FiltroGlobal2::testa(db::Connection& conn)
{
    // Inside a caller's transaction a failing test must not abort the transaction.
    const bool savepoint = conn.inTransaction();
    try {
        if (savepoint)
            conn.exec(QStringLiteral("SAVEPOINT filtro_global_teste"));
        QryTeste->open();
        QryTeste->close();
        if (savepoint)
            conn.exec(QStringLiteral("RELEASE SAVEPOINT filtro_global_teste"));
        return true;
    } catch (...) {
        try {
            QryTeste->close();
            if (savepoint)
                conn.exec(QStringLiteral("ROLLBACK TO SAVEPOINT filtro_global_teste"));
        } catch (...) {
        }
        return false;
    }
}

void TF_FiltroGlobal2::Filtro(db::Query* MTable)
{
    if (!MTable)
        return;
    struct Limpa {
        QVariantList& valores;
        ~Limpa() { valores.clear(); }
    } limpa{ParametersValues};

    // 1. fields, saved parameter values, SQL lines
    Campos.clear();
    for (int i = 0; i < MTable->fieldCount(); ++i)
        Campos << MTable->field(i).fieldName();
    CampoDefault = Campos.isEmpty() ? QString() : Campos.first();
    ParametersValues.clear();
    std::vector<std::pair<QString, QVariant>> guardados;
    for (const db::Param& p : MTable->params()) {
        ParametersValues << p.value();
        guardados.emplace_back(p.name(), p.value());
    }
    QStringList linhas = MTable->sql().split(u'\n');

    // 2. the criteria rows, modally
    if (!Q_Criterio->active())
        Q_Criterio->open();
    recriaLinhas();
    if (!Q_Criterio->isEmpty())
        Q_Criterio->first();
    m_atual = 0;
    OK = false;
    m_confirmado = false;
    exec();
    if (!m_confirmado)
        return;
    Q_Criterio->post();

    // 3. ORDER BY lines aside, the old filter out
    QStringList ordem;
    const int posOrdem = UltimaLinhaCom(linhas, MarcadorOrderBy);
    if (posOrdem > 0) {
        ordem = linhas.mid(posOrdem);
        linhas = linhas.mid(0, posOrdem);
    }
    const int posWhere = UltimaLinhaCom(linhas, MarcadorWhere);
    if (posWhere > 0)
        linhas = linhas.mid(0, posWhere);

    // 4. one condition line per criteria row; their parameters take names the rest of the
    // text does not use (the old filter's names are free again)
    const QStringList reservados = db::parseSql((linhas + ordem).join(u'\n')).names;
    Condicoes c;
    const Resultado r = montaCondicoes(MTable, reservados, c);
    if (r == Resultado::DataInvalida) {
        Mensagem(dialogs::Kind::Error, QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA"));
        return;
    }
    if (r == Resultado::CriterioInvalido) {
        Mensagem(dialogs::Kind::Error, QStringLiteral("Erro no Critério de Seleção!"));
        return;
    }
    linhas += c.linhas;
    auto bind = [&](db::Query& q) {
        for (const auto& [name, value] : guardados)
            if (db::Param* p = q.findParam(name))
                p->setValue(value);
        for (const auto& [name, value] : c.valores)
            if (db::Param* p = q.findParam(name))
                p->setValue(value);
    };

    // 5. the test: the new text returning no rows
    if (!m_teste || &m_teste->connection() != &MTable->connection()) {
        m_teste = std::make_unique<db::Query>(MTable->connection());
        m_teste->objectName = QStringLiteral("QryTeste");
    }
    QryTeste = m_teste.get();
    QStringList teste = linhas;
    teste << (c.linhas.isEmpty() ? QStringLiteral("WHERE 1 = 0") : QStringLiteral("AND 1 = 0"))
          << QStringLiteral("LIMIT 0"); // an OR before it would let rows through
    QryTeste->setSql(teste.join(u'\n'));
    bind(*QryTeste);
    if (!testa(MTable->connection())) {
        Mensagem(dialogs::Kind::Error, QStringLiteral("Erro no Critério de Seleção!"));
        return;
    }

    // 6. the main query with the new filter and its own ORDER BY
    MTable->setSql((linhas + ordem).join(u'\n'));
    bind(*MTable);
    MTable->open();
    OK = true;
}

} // namespace fiscal
