// The summaries of the "Fechamento" page: the ICMS/IPI summary beside the pages of ICMS ST,
// DIFAL, FCP, FUNDERSUL and FUNDEINFRA, the payment data typed per state, the write-backs of
// their totals, and the return-of-sales options of the parameter page.
#include "ApuracaoIcmsIPI.h"
#include "ApuracaoComum.h"
#include "ApuracaoIcmsIPIDetalhe.h"
#include "LinhasResumo.h"
#include "DataModule.h"
#include "GlobalRoutines.h"
#include "ModuleApplication.h"
#include "SqlCatalog.h"
#include "Startup.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "forms/PesquisaGlobal.h"
#include "grid/Format.h"
#include "text/TextUtils.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace fiscal {

using namespace apuracao;

namespace {

QString sql(const char* name) { return sqlText(QStringLiteral("apportionment/%1.sql").arg(QLatin1String(name))); }
QString n(const char* text) { return QString::fromUtf8(text); }

constexpr int alturaLinha = 22;

// The state of a row is a number that a summary shows as it stands.
QString textoResumo(db::Query& q, int linha, const QString& campo)
{
    return apuracao::textoCelula(q, linha, campo, QStringLiteral("uf"));
}

// The summary queries live in an object created after the pages, so that they go after the
// controls bound to them when the window is destroyed.
class ConsultasResumo : public QObject {
public:
    using QObject::QObject;
    db::Query* nova(const QString& texto, const char* nome)
    {
        consultas.push_back(std::make_unique<db::Query>(database(), texto));
        consultas.back()->objectName = QString::fromLatin1(nome);
        return consultas.back().get();
    }
    std::vector<std::unique_ptr<db::Query>> consultas;
};

QLabel* rotuloLinha(const QString& texto, QWidget* parent)
{
    auto* l = new QLabel(texto, parent);
    l->setFixedHeight(alturaLinha);
    return l;
}

// A closed period's summary panels are disabled, and a disabled label ignores clicks; yet its
// links must still open the lines behind each figure (where the closing refuses every change).
// The click is taken here, before the disabled label drops it. Panels disabled for want of rows
// keep their links dead.
class CliqueLinkDesabilitado : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* l = static_cast<QLabel*>(o);
        auto* janela = qobject_cast<TF_ApuracaoIcmsIPIDetalhe*>(l->window());
        if (l->isEnabled() || !janela || !janela->resumoTravadoPeloFechamento)
            return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton || !l->rect().contains(
                    static_cast<QMouseEvent*>(e)->position().toPoint()))
                return false;
            emit l->linkActivated(QStringLiteral("#"));
            return true;
        default:
            return false;
        }
    }
};

QLabel* rotuloLink(const char* nome, QWidget* parent)
{
    auto* l = new QLabel(QStringLiteral("<a href=\"#\" style=\"color:#0000ff\">Detalhes</a>"), parent);
    l->setObjectName(QString::fromLatin1(nome));
    l->setFixedHeight(alturaLinha);
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    l->setCursor(Qt::PointingHandCursor);
    l->installEventFilter(new CliqueLinkDesabilitado(l));
    return l;
}

// A cell of a one-row summary: follows the query.
QLabel* celula(db::Query* q, const QString& campo, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QStringLiteral("cel_") + campo);
    l->setFixedHeight(alturaLinha);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(100);
    QPointer<QLabel> alvo(l);
    auto atualiza = [alvo, campo](db::Query& ds) {
        if (alvo)
            alvo->setText(textoResumo(ds, ds.recNo() - 1, campo));
    };
    q->addListener(atualiza);
    return l;
}

} // namespace

// ---- Control grid ---------------------------------------------------------------------------

// A horizontal control grid: one column per row of its query, four visible at a time, the
// current row's column framed. Clicking a column makes its row current (posting what was typed
// into the one before, as the platform's control grid does). The payment editors stand on
// their rows of the current column and edit its row.
//
// Each row of a column is placed on the line of its guide (the header on the ICMS/IPI column
// headings, every value on its row caption of the ICMS/IPI summary), so that a figure is read
// against its own caption whatever the sizes of the two panels.
class TGradeResumo : public QScrollArea {
public:
    struct Linha {
        QString campo;      // empty: a blank row
        const char* link;   // name of the "Detalhes" label, or null
        std::function<void()> clique;
        dbctrls::DbComboBox* lista = nullptr; // shows the item of the stored value
        bool texto = false;                   // shown as stored, not as an amount
    };

    TGradeResumo(db::Query* q, QString cabecalho, std::vector<Linha> linhas, QHash<QString, QLabel*>* links,
                 QWidget* parent)
        : QScrollArea(parent), m_q(q), m_cabecalho(std::move(cabecalho)), m_linhas(std::move(linhas)), m_links(links)
    {
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_conteudo = new QWidget(this);
        m_layout = new QHBoxLayout(m_conteudo);
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->setSpacing(2);
        m_layout->addStretch(1);
        setWidget(m_conteudo);
        QPointer<TGradeResumo> eu(this);
        m_q->addListener([eu](db::Query&) {
            if (eu)
                eu->atualiza();
        });
    }

    int colunas() const { return static_cast<int>(m_colunas.size()); }
    // guias[0] is the header's line, guias[r] that of row r; desce(n) moves the guides n pixels
    // down when the header's line lies above the columns.
    void setGuias(std::vector<QWidget*> guias, std::function<void(int)> desce)
    {
        for (QWidget* g : guias) {
            m_guias.emplace_back(g);
            g->installEventFilter(this);
        }
        m_desce = std::move(desce);
        agenda();
    }
    // The payment editors stand on their rows (from row `linha` on) of the current column.
    void setEditores(std::vector<QWidget*> editores, int linha)
    {
        for (QWidget* e : editores) {
            if (!e)
                continue;
            e->setParent(m_conteudo);
            e->setMinimumWidth(0);
            e->installEventFilter(this);
            m_editores.emplace_back(e, linha);
            e->show();
            ++linha;
        }
        agenda();
    }
    QFrame* coluna(int i) const { return m_colunas.at(static_cast<size_t>(i)).frame; }
    // The "Detalhes" label of a row in a column.
    QLabel* link(int coluna, const char* nome) const
    {
        for (auto& [n, l] : m_colunas.at(static_cast<size_t>(coluna)).links)
            if (n == QLatin1String(nome))
                return l;
        return nullptr;
    }
    // Makes a column's row current, as a click on it does.
    void seleciona(int coluna)
    {
        if (!m_q->active() || coluna < 0 || coluna >= m_q->recordCount() || coluna == m_q->recNo() - 1)
            return;
        m_q->setRecNo(coluna + 1);
        // The row moved to is editable at once, as the run leaves its queries.
        if (!db::editing(m_q))
            m_q->edit();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::LayoutRequest: agenda(); break;
        default: break;
        }
        if (e->type() == QEvent::MouseButtonPress) {
            for (int i = 0; i < colunas(); ++i)
                if (o == m_colunas[static_cast<size_t>(i)].frame) {
                    guarded(this, [this, i] { seleciona(i); });
                    break;
                }
        }
        return QScrollArea::eventFilter(o, e);
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QScrollArea::resizeEvent(e);
        agenda();
    }
    void showEvent(QShowEvent* e) override
    {
        QScrollArea::showEvent(e);
        agenda();
    }

private:
    struct Coluna {
        QFrame* frame;
        std::vector<QLabel*> valores;
        std::vector<std::pair<QString, QLabel*>> links;
    };

    void atualiza()
    {
        const int linhas = m_q->active() ? m_q->recordCount() : 0;
        if (linhas != colunas())
            reconstroi(linhas);
        for (int i = 0; i < colunas(); ++i) {
            Coluna& c = m_colunas[static_cast<size_t>(i)];
            for (size_t r = 0; r < m_linhas.size() + 1; ++r) {
                c.valores[r]->setText(r == 0 ? textoResumo(*m_q, i, m_cabecalho) : texto(m_linhas[r - 1], i));
            }
            const bool atual = i == m_q->recNo() - 1;
            c.frame->setFrameShape(atual ? QFrame::Box : QFrame::StyledPanel);
            c.frame->setLineWidth(atual ? 2 : 1);
            if (atual && m_links)
                for (auto& [nome, l] : c.links)
                    m_links->insert(nome, l);
        }
        // The editors follow the current column.
        agenda();
    }

    void reconstroi(int linhas)
    {
        // Later: a link of an old column may be the one being clicked right now.
        for (Coluna& c : m_colunas) {
            if (m_links)
                for (auto& [nome, l] : c.links)
                    if (m_links->value(nome) == l)
                        m_links->remove(nome);
            c.frame->hide();
            c.frame->deleteLater();
        }
        m_colunas.clear();
        for (int i = 0; i < linhas; ++i) {
            Coluna c;
            c.frame = new QFrame(m_conteudo);
            c.frame->setObjectName(QStringLiteral("coluna%1").arg(i));
            c.frame->setMinimumWidth(150);
            c.frame->installEventFilter(this);
            // No layout: alinha() puts every row on the line of its guide.
            for (size_t r = 0; r < m_linhas.size() + 1; ++r) {
                auto* v = new QLabel(c.frame);
                v->setObjectName(r == 0 ? QStringLiteral("cabecalho") : QStringLiteral("linha%1").arg(r));
                v->setAlignment(r == 0 ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
                v->installEventFilter(this);
                c.valores.push_back(v);
                if (r > 0 && m_linhas[r - 1].link) {
                    QLabel* l = rotuloLink(m_linhas[r - 1].link, c.frame);
                    l->setProperty("linha", v->objectName());
                    auto clique = m_linhas[r - 1].clique;
                    QObject::connect(l, &QLabel::linkActivated, this, [this, i, clique] {
                        guarded(this, [this, i, clique] {
                            seleciona(i);
                            clique();
                        });
                    });
                    c.links.emplace_back(QString::fromLatin1(m_linhas[r - 1].link), l);
                    m_larguraLink = std::max(m_larguraLink, l->sizeHint().width());
                }
            }
            m_layout->insertWidget(i, c.frame);
            c.frame->show();
            m_colunas.push_back(std::move(c));
        }
        // Four columns at a time.
        setMinimumWidth(std::min(4, std::max(1, linhas)) * 160);
        agenda();
    }

    QString texto(const Linha& l, int linha) const
    {
        if (l.campo.isEmpty() || !m_q->active() || linha < 0 || linha >= m_q->recordCount())
            return {};
        if (!l.lista && !l.texto)
            return textoResumo(*m_q, linha, l.campo);
        db::Field* f = m_q->findField(l.campo);
        if (!f)
            return {};
        const db::Cell& c = (linha == m_q->recNo() - 1) ? f->cell() : m_q->cellAt(linha, f->index());
        if (!c)
            return {};
        QString s = f->dataType() == db::FieldType::Date || f->dataType() == db::FieldType::DateTime
                        ? db::cellDisplayText(c, f->dataType())
                        : QString::fromUtf8(*c).trimmed();
        if (l.lista) {
            // The obligation list keeps the ids as the text of integers.
            bool ok = false;
            const double id = s.toDouble(&ok);
            const QString chave = ok ? QString::number(id, 'f', 0) : s;
            const int item = l.lista->values.indexOf(chave);
            if (item >= 0 && item < l.lista->count())
                s = l.lista->itemText(item);
        }
        return s;
    }

    void agenda()
    {
        if (m_alinhaPendente || m_guias.empty())
            return;
        m_alinhaPendente = true;
        QTimer::singleShot(0, this, [this] { alinha(); });
    }

    // Puts the rows of every column on the lines of their guides.
    void alinha()
    {
        m_alinhaPendente = false;
        if (m_colunas.empty() || !isVisible())
            return;
        for (const QPointer<QWidget>& g : m_guias)
            if (!g)
                return;
        QWidget* janela = window();
        auto topoEm = [janela](QWidget* guia, QWidget* alvo) {
            return alvo->mapFrom(janela, guia->mapTo(janela, QPoint(0, 0))).y();
        };
        const int margem = 2;
        const int topo = topoEm(m_guias[0], m_colunas.front().frame);
        if (topo < margem) {
            // The headings of the summary must leave room above for the page's tab and title.
            if (m_desce)
                m_desce(margem - topo);
            agenda();
            return;
        }
        const size_t n = std::min(m_guias.size(), m_linhas.size() + 1);
        int fundo = 0;
        for (Coluna& c : m_colunas) {
            const int largura = c.frame->width();
            const int reservaLink = m_larguraLink > 0 ? m_larguraLink + 4 : 0;
            for (size_t r = 0; r < c.valores.size(); ++r) {
                QLabel* v = c.valores[r];
                if (r >= n) {
                    v->hide();
                    continue;
                }
                QWidget* guia = m_guias[r];
                const int y = topoEm(guia, c.frame);
                const int h = guia->height();
                v->setGeometry(4, y, std::max(0, largura - 8 - (r == 0 ? 0 : reservaLink)), h);
                v->show();
                fundo = std::max(fundo, y + h);
            }
            for (auto& [nome, l] : c.links) {
                const auto it = std::find_if(c.valores.begin(), c.valores.end(), [&](QLabel* v) {
                    return v->isVisibleTo(c.frame) && v->objectName() == l->property("linha").toString();
                });
                if (it == c.valores.end()) {
                    l->hide();
                    continue;
                }
                l->setGeometry(largura - 4 - m_larguraLink, (*it)->y(), m_larguraLink, (*it)->height());
                l->show();
            }
        }
        // The editors edit the current row: they stand on its column, centred on their lines.
        const int atual = std::clamp(m_q->recNo() - 1, 0, colunas() - 1);
        Coluna& c = m_colunas[static_cast<size_t>(atual)];
        for (auto& [editor, linha] : m_editores) {
            if (!editor)
                continue;
            if (linha < 0 || linha >= static_cast<int>(c.valores.size()) || !c.valores[linha]->isVisibleTo(c.frame)) {
                editor->hide();
                continue;
            }
            QLabel* v = c.valores[static_cast<size_t>(linha)];
            const int h = editor->sizeHint().height();
            const int largura = editor->maximumWidth() < c.frame->width() - 8 ? editor->maximumWidth()
                                                                            : c.frame->width() - 8;
            editor->setGeometry(c.frame->x() + 4, c.frame->y() + v->y() + (v->height() - h) / 2, largura, h);
            editor->show();
            editor->raise();
        }
        // Tall enough for the last row, below the first column's top.
        const int altura = m_colunas.front().frame->mapTo(this, QPoint(0, fundo + margem)).y()
                           + (horizontalScrollBar() ? horizontalScrollBar()->sizeHint().height() : 0);
        if (altura != minimumHeight())
            setMinimumHeight(altura);
    }

    db::Query* m_q;
    QString m_cabecalho;
    std::vector<Linha> m_linhas;
    QHash<QString, QLabel*>* m_links;
    QWidget* m_conteudo;
    QHBoxLayout* m_layout;
    std::vector<Coluna> m_colunas;
    std::vector<QPointer<QWidget>> m_guias;
    std::vector<std::pair<QPointer<QWidget>, int>> m_editores;
    std::function<void(int)> m_desce;
    int m_larguraLink = 0;
    bool m_alinhaPendente = false;
};

namespace {

// The rows of "Resultado da Apuração", top to bottom (the per-state pages line up with them).

bool linhaCinza(const char* legenda)
{
    const QString l = n(legenda).trimmed();
    return l == n("Total Débito do Imposto") || l == n("Total Crédito do Imposto")
           || l.startsWith(QStringLiteral("Saldo Credor a Transportar"));
}

// Replaces a placeholder of the frame by the real editor in its layout.
template <class W> W* substitui(QWidget*& antigo, W* novo)
{
    if (antigo) {
        novo->setObjectName(antigo->objectName());
        if (QWidget* pai = antigo->parentWidget(); pai && pai->layout())
            delete pai->layout()->replaceWidget(antigo, novo);
        delete antigo;
    }
    antigo = novo;
    return novo;
}

void limpaLayout(QWidget* w)
{
    // The frame's caption labels go; its editors stay (they are placed again).
    QLayout* l = w->layout();
    if (!l)
        return;
    while (QLayoutItem* item = l->takeAt(0)) {
        if (auto* rot = qobject_cast<QLabel*>(item->widget()); rot && !qobject_cast<dbctrls::DbText*>(rot)) {
            // Hidden at once: inside a modal window's loop the deletion can wait, and without
            // their layout the captions would all be drawn at one spot.
            rot->hide();
            rot->deleteLater();
        }
        delete item;
    }
    delete l;
}

} // namespace

void TF_ApuracaoIcmsIPIDetalhe::montaResumos()
{
    auto* consultas = new ConsultasResumo(this);
    db::Query& t = lista();

    QryResumo = consultas->nova(sql("QryResumo"), "QryResumo");
    QryResumo->afterOpen = [this](db::Query& q) { QryResumoAfterOpen(q); };

    // The per-state queries take the period id of the record whenever they open; what is typed
    // per state is stored row by row as it is posted.
    auto porEstado = [&](const char* texto, const char* nome, bool st) {
        db::Query* q = consultas->nova(sql(texto), nome);
        q->beforeOpen = [this](db::Query& ds) {
            ds.paramByName(QStringLiteral("p_id_apuracao_icms"))
                .setAsFloat(lista()[QStringLiteral("ID_APURACAO_ICMS")].asFloat());
        };
        gravaPagamentoAoPostar(*q, st);
        return q;
    };
    Q_ResumoIcmsST = porEstado("Q_ResumoIcmsST", "Q_ResumoIcmsST", true);
    Q_ResumoDIFAL = porEstado("Q_ResumoDIFAL", "Q_ResumoDIFAL", false);
    Q_ResumoFCP = porEstado("Q_ResumoFCP", "Q_ResumoFCP", false);

    Q_ResumoFundersul = consultas->nova(sql("Q_ResumoFundersul"), "Q_ResumoFundersul");
    Q_ResumoFundersul->cachedUpdates = true;
    auto fundersul = std::make_shared<db::UpdateSql>();
    fundersul->modifySql = sql("Q_ResumoFundersul_ModifySQL");
    Q_ResumoFundersul->updateObject = fundersul;
    Q_ResumoFundersul->beforeOpen = [this](db::Query& ds) {
        ds.paramByName(QStringLiteral("id_apuracao_icms")).setAsFloat(lista()[QStringLiteral("ID_APURACAO_ICMS")].asFloat());
    };
    Q_ResumoFundersul->beforePost = [this](db::Query& ds) {
        auto* editor = static_cast<TDBDateEdit*>(DBDateEdit1);
        if (editor->date().isValid())
            ds[QStringLiteral("data_vencimento")].setAsDate(editor->date());
        else
            ds[QStringLiteral("data_vencimento")].clear();
    };
    Q_ResumoFundersul->afterPost = [](db::Query& ds) {
        ds.applyUpdates();
        ds.commitUpdates();
    };

    Q_ResumoFundeinfra = consultas->nova(sql("Q_ResumoFundeinfra"), "Q_ResumoFundeinfra");
    Q_DiferencialAliquota = consultas->nova(sql("Q_DiferencialAliquota"), "Q_DiferencialAliquota");

    // ---- ICMS and IPI columns ----
    limpaLayout(Panel12);
    auto* g = new QGridLayout(Panel12);
    g->setVerticalSpacing(0);
    // The lines the per-state columns follow: the headings, then every row caption.
    std::vector<QWidget*> guias;
    QLabel* cabecalhoIcms = rotuloLinha(QStringLiteral("ICMS"), Panel12);
    cabecalhoIcms->setObjectName(QStringLiteral("cabecalhoIcms"));
    guias.push_back(cabecalhoIcms);
    g->addWidget(cabecalhoIcms, 0, 1, 1, 2, Qt::AlignCenter);
    g->addWidget(rotuloLinha(QStringLiteral("IPI"), Panel12), 0, 3, 1, 2, Qt::AlignCenter);
    std::map<QString, std::function<void()>> cliques = {
        {QStringLiteral("Label15"), [this] { Label15Click(); }}, {QStringLiteral("Label16"), [this] { Label16Click(); }},
        {QStringLiteral("Label1"), [this] { Label1Click(); }},   {QStringLiteral("Label2"), [this] { Label2Click(); }},
        {QStringLiteral("Label10"), [this] { Label10Click(); }}, {QStringLiteral("Label32"), [this] { Label32Click(); }},
        {QStringLiteral("Label17"), [this] { Label17Click(); }}, {QStringLiteral("Label18"), [this] { Label18Click(); }},
        {QStringLiteral("Label20"), [this] { Label20Click(); }}, {QStringLiteral("Label21"), [this] { Label21Click(); }},
        {QStringLiteral("Label22"), [this] { Label22Click(); }},
    };
    auto poeLink = [&](const char* nome, int linha, int coluna) {
        QLabel* l = rotuloLink(nome, Panel12);
        auto clique = cliques.at(QString::fromLatin1(nome));
        connect(l, &QLabel::linkActivated, this, [this, clique] { guarded(this, clique); });
        linksDetalhes.insert(QString::fromLatin1(nome), l);
        g->addWidget(l, linha, coluna);
    };
    int linha = 1;
    for (const LinhaResumo& r : linhasResumo) {
        QLabel* legenda = rotuloLinha(QStringLiteral("   ") + n(r.legenda), Panel12);
        legenda->setObjectName(QStringLiteral("legenda%1").arg(linha));
        guias.push_back(legenda);
        if (linhaCinza(r.legenda)) {
            legenda->setAutoFillBackground(true);
            QPalette p = legenda->palette();
            p.setColor(QPalette::Window, clScrollBar);
            // The closed period's summary is disabled: its grey caption must stay readable on the grey bar.
            p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x50, 0x50, 0x50));
            legenda->setPalette(p);
        }
        g->addWidget(legenda, linha, 0);
        const QString texto = n(r.legenda).trimmed();
        if (r.icms)
            g->addWidget(celula(QryResumo, QString::fromLatin1(r.icms), Panel12), linha, 1);
        else if (texto == n("Código Obrigação"))
            g->addWidget(rcbCodigoObrigacaoIcms, linha, 1);
        else if (texto == n("Código Receita"))
            g->addWidget(dbeCodigoReceita, linha, 1);
        else if (texto == n("Data Vencimento"))
            g->addWidget(ddeDataVencimentoIcms, linha, 1);
        if (r.linkIcms)
            poeLink(r.linkIcms, linha, 2);
        if (r.ipi)
            g->addWidget(celula(QryResumo, QString::fromLatin1(r.ipi), Panel12), linha, 3);
        if (r.linkIpi)
            poeLink(r.linkIpi, linha, 4);
        ++linha;
    }
    g->setRowStretch(linha, 1);
    g->setColumnStretch(0, 1);

    // ---- Per-state pages ----
    // The summary's headings go down as far as the columns of the pages need.
    auto desce = [g](int pixels) {
        QMargins m = g->contentsMargins();
        m.setTop(m.top() + pixels);
        g->setContentsMargins(m);
    };
    auto pagina = [&](QFrame* painel, db::Query* q, const QString& cabecalho,
                      std::vector<TGradeResumo::Linha> linhas, QWidget* obrigacao, QWidget* receita,
                      QWidget* vencimento, const char* nomeGrade, const char* titulo) {
        limpaLayout(painel);
        auto* v = new QVBoxLayout(painel);
        v->setContentsMargins(2, 2, 2, 2);
        // Every page has its title bar, so that the columns of all pages start at one height.
        auto* barra = new QLabel(n(titulo), painel);
        barra->setObjectName(QStringLiteral("titulo"));
        v->addWidget(barra);
        // The rows of the payment editors show each column's own entries; the editors stand on
        // those rows of the current column.
        auto* combo = qobject_cast<dbctrls::DbComboBox*>(obrigacao);
        const bool fundeinfra = painel == pnlFundeinfra;
        const bool fundo = fundeinfra || painel == Panel263;
        const TGradeResumo::Linha pagamento[] = {
            {fundeinfra ? QString() : QStringLiteral("ID_TABELA_OBRIGACAO_ICMS"), nullptr, {}, combo, true},
            {fundeinfra ? QString() : QStringLiteral("CODIGO_RECEITA_EFD"), nullptr, {}, nullptr, true},
            {fundo ? QStringLiteral("data_vencimento") : QStringLiteral("DATA_VENCIMENTO_RECOLHER"), nullptr, {},
             nullptr, true},
        };
        // After "Imposto a Recolher", as in the summary.
        linhas.insert(linhas.begin() + 14, std::begin(pagamento), std::end(pagamento));
        auto* grade = new TGradeResumo(q, cabecalho, std::move(linhas), &linksDetalhes, painel);
        grade->setObjectName(QString::fromLatin1(nomeGrade));
        grade->setGuias(guias, desce);
        // Rows 15 to 17 of a column (0 is its header): obligation, revenue code, due date.
        grade->setEditores({obrigacao, receita, vencimento}, 15);
        v->addWidget(grade, 1);
        return grade;
    };

    // Column fields per page, in the order of the rows of the ICMS/IPI panel.
    auto st = std::vector<TGradeResumo::Linha>{
        {QStringLiteral("valor_imposto_icms_debito"), nullptr, {}},
        {QStringLiteral("outros_debitos_icms"), "lblDetalheDebitosST", [this] { lblDetalheDebitosSTClick(); }},
        {QStringLiteral("estornos_credito_icms"), "lblDetalheEstornoCreditoST", [this] { lblDetalheEstornoCreditoSTClick(); }},
        {QStringLiteral("total_debito_imposto_icms"), nullptr, {}},
        {QStringLiteral("valor_imposto_icms_credito"), nullptr, {}},
        {QStringLiteral("outros_credito_icms"), "lblDetalheCreditosST", [this] { lblDetalheCreditosSTClick(); }},
        {QStringLiteral("estornos_debito_icms"), "lblDetalheEstornoCreditosST", [this] { lblDetalheEstornoCreditosSTClick(); }},
        {QStringLiteral("devolucao_icms"), nullptr, {}},
        {QStringLiteral("subtotal_icms"), nullptr, {}},
        {QStringLiteral("saldo_credor_icms"), nullptr, {}},
        {QStringLiteral("total_credito_imposto_icms"), nullptr, {}},
        {QStringLiteral("saldo_devedor_icms"), nullptr, {}},
        {QStringLiteral("deducao_icms"), "lblDetalheDeducoesST", [this] { lblDetalheDeducoesSTClick(); }},
        {QStringLiteral("imposto_recolher_icms"), nullptr, {}},
        {QStringLiteral("saldocr_trans_seguinte_icms"), nullptr, {}},
        {QStringLiteral("debitos_icms_extra_apuracao"), nullptr, {}},
    };
    auto difal = [this](bool fcp) {
        auto c = [fcp](const char* a, const char* b) { return fcp ? a : b; };
        return std::vector<TGradeResumo::Linha>{
            {QStringLiteral("valor_imposto_difal_debito"), nullptr, {}},
            {QStringLiteral("outros_debitos_difal"), c("Label27", "lblDetalheDebitoDIFAL"),
             fcp ? std::function<void()>([this] { Label27Click(); }) : [this] { lblDetalheDebitoDIFALClick(); }},
            {QStringLiteral("estornos_credito_difal"), c("Label28", "lblDetalheEstornoCreditoDIFAL"),
             fcp ? std::function<void()>([this] { Label28Click(); }) : [this] { lblDetalheEstornoCreditoDIFALClick(); }},
            {QStringLiteral("total_debito_imposto_difal"), nullptr, {}},
            {QStringLiteral("valor_imposto_difal_credito"), nullptr, {}},
            {QStringLiteral("outros_credito_difal"), c("Label29", "lblDetalheOutrosCreditosDIFAL"),
             fcp ? std::function<void()>([this] { Label29Click(); }) : [this] { lblDetalheOutrosCreditosDIFALClick(); }},
            {QStringLiteral("estornos_debito_difal"), c("Label30", "lblDetalheEstornoDebitoDIFAL"),
             fcp ? std::function<void()>([this] { Label30Click(); }) : [this] { lblDetalheEstornoDebitoDIFALClick(); }},
            {QStringLiteral("devolucao_difal"), nullptr, {}},
            {QStringLiteral("subtotal_difal"), nullptr, {}},
            {QStringLiteral("saldo_credor_difal"), nullptr, {}},
            {QStringLiteral("total_credito_imposto_difal"), nullptr, {}},
            {QStringLiteral("saldo_devedor_difal"), nullptr, {}},
            {QStringLiteral("deducao_difal"), c("Label31", "lblDetalheDeducoesDIFAL"),
             fcp ? std::function<void()>([this] { Label31Click(); }) : [this] { lblDetalheDeducoesDIFALClick(); }},
            {QStringLiteral("imposto_recolher_difal"), nullptr, {}},
            {QStringLiteral("saldocr_trans_seguinte_difal"), nullptr, {}},
        };
    };
    auto fundo = [] {
        std::vector<TGradeResumo::Linha> l;
        for (int i = 0; i < 13; ++i)
            l.push_back({QStringLiteral("zero"), nullptr, {}});
        l.push_back({QStringLiteral("valor"), nullptr, {}}); // "Imposto a Recolher"
        l.push_back({QStringLiteral("valor"), nullptr, {}}); // "Saldo Credor a Transportar ..."
        return l;
    };

    // Payment editors bound to the current row of each page.
    auto combo = [&](QWidget*& lugar, db::Query* q, bool ativo) {
        auto* c = substitui(lugar, new dbctrls::DbComboBox());
        c->setDataField(q, QStringLiteral("ID_TABELA_OBRIGACAO_ICMS"));
        c->setMinimumContentsLength(24);
        c->setEnabled(ativo);
        return c;
    };
    auto receita = [&](QLineEdit*& lugar, db::Query* q, const char* campo) {
        QWidget* w = lugar;
        auto* e = substitui(w, new dbctrls::DbEdit());
        lugar = e;
        if (campo)
            e->setDataField(q, QString::fromLatin1(campo));
        return e;
    };
    auto data = [&](QLineEdit*& lugar, db::Query* q) {
        QWidget* w = lugar;
        auto* e = substitui(w, new TDBDateEdit());
        lugar = e;
        e->setDataField(q, QStringLiteral("DATA_VENCIMENTO_RECOLHER"));
        return e;
    };
    auto* cbSt = combo(rcbCodigoObrigacaoSt, Q_ResumoIcmsST, true);
    receita(dbeCodigoReceitaSt, Q_ResumoIcmsST, "CODIGO_RECEITA_EFD");
    data(ddeDataVencimentoST, Q_ResumoIcmsST);
    auto* cbDifal = combo(cmbCodigoObrigadoDIFAL, Q_ResumoDIFAL, true);
    receita(edtCodigoReceitaDIFAL, Q_ResumoDIFAL, "CODIGO_RECEITA_EFD");
    data(edtDataVencimentoDIFAL, Q_ResumoDIFAL);
    auto* cbFcp = combo(cmbCodigoObrigadoFCP, Q_ResumoFCP, true);
    receita(edtCodigoReceitaFCP, Q_ResumoFCP, "CODIGO_RECEITA_EFD");
    data(edtDataVencimentoFCP, Q_ResumoFCP);
    // FUNDERSUL: obligation and revenue code are read-only, the due date is stored on leaving it.
    auto* cbFundersul = combo(RxDBComboBox1, Q_ResumoFundersul, false);
    auto* recFundersul = receita(DBEdit1, Q_ResumoFundersul, "CODIGO_RECEITA_EFD");
    recFundersul->setDbReadOnly(true);
    {
        QWidget* w = DBDateEdit1;
        auto* e = substitui(w, new TDBDateEdit());
        DBDateEdit1 = e;
        e->setDataField(Q_ResumoFundersul, QStringLiteral("data_vencimento"));
        e->onExit = [this](TDBDateEdit&) { DBDateEdit1Exit(); };
    }
    {
        QWidget* w = DBDateEdit2;
        auto* e = substitui(w, new TDBDateEdit());
        DBDateEdit2 = e;
        // What is typed here is not stored; the next computation passes it on.
        e->setDataField(Q_ResumoFundeinfra, QStringLiteral("data_vencimento"));
        e->onExit = [this](TDBDateEdit&) { DBDateEdit1Exit(); };
    }

    dcgICMSST = pagina(Panel23, Q_ResumoIcmsST, QStringLiteral("uf"), st, rcbCodigoObrigacaoSt, dbeCodigoReceitaSt,
                       ddeDataVencimentoST, "dcgICMSST", "ICMS ST");
    DBCtrlGrid1 = pagina(Panel179, Q_ResumoDIFAL, QStringLiteral("uf"), difal(false), cmbCodigoObrigadoDIFAL,
                         edtCodigoReceitaDIFAL, edtDataVencimentoDIFAL, "DBCtrlGrid1", "DIFAL");
    grdFCP = pagina(pnlFCP, Q_ResumoFCP, QStringLiteral("uf"), difal(true), cmbCodigoObrigadoFCP, edtCodigoReceitaFCP,
                    edtDataVencimentoFCP, "grdFCP", "Fundo Combate Pobreza");
    DBCtrlGrid2 = pagina(Panel263, Q_ResumoFundersul, QStringLiteral("zero"), fundo(), RxDBComboBox1, DBEdit1,
                         DBDateEdit1, "DBCtrlGrid2", "FUNDERSUL");
    auto* semObrigacao = new QComboBox();
    semObrigacao->setObjectName(QStringLiteral("cmbCodigoObrigacaoFundeinfra"));
    semObrigacao->setEnabled(false);
    auto* semReceita = new QLineEdit();
    semReceita->setObjectName(QStringLiteral("edtCodigoReceitaFundeinfra"));
    semReceita->setEnabled(false);
    DBCtrlGrid3 = pagina(pnlFundeinfra, Q_ResumoFundeinfra, QStringLiteral("zero"), fundo(), semObrigacao, semReceita,
                         DBDateEdit2, "DBCtrlGrid3", "FUNDEINFRA");

    // The obligation lists are filled when a page paints its panel, once per combo.
    for (auto [pg, cb] : {std::pair{tbsICMSST, cbSt}, std::pair{tbsDIFAL, cbDifal}, std::pair{tbsFCP, cbFcp},
                          std::pair{tbsFundersul, cbFundersul}})
        AtualizaListTabelaObrigacao(cb);
    Q_UNUSED(t);

    // Buttons and options of the page.
    connect(btnApurar, &QPushButton::clicked, this, [this] { guarded(this, [this] { btnApurarClick(); }); });
    connect(btnReabrir, &QPushButton::clicked, this, [this] { guarded(this, [this] { btnReabrirClick(); }); });
    connect(CK_DevolucaoSaidaCredito_e110, &QCheckBox::clicked, this,
            [this] { guarded(this, [this] { CK_DevolucaoSaidaCredito_e110Click(); }); });
    connect(CK_DevolucaoSaidaDebito_e110, &QCheckBox::clicked, this,
            [this] { guarded(this, [this] { CK_DevolucaoSaidaDebito_e110Click(); }); });
    connect(SpB_HistoricoDevolucaoSaida, &QToolButton::clicked, this,
            [this] { guarded(this, [this] { SpB_HistoricoDevolucaoSaidaClick(); }); });
    DBEdt_HistoricoDevolucaoSaida->onKeyDown = [this](int key) { return DBEdt_HistoricoDevolucaoSaidaKeyDown(key); };
    DBEdt_HistoricoDevolucaoSaida->onExit = [this](dbctrls::DbEdit&) { DBEdt_HistoricoDevolucaoSaidaExit(); };
}

void TF_ApuracaoIcmsIPIDetalhe::QryResumoAfterOpen(db::Query&)
{
    // The cells format every amount "#,0.00" (textoResumo).
}

void TF_ApuracaoIcmsIPIDetalhe::AtualizaListTabelaObrigacao(dbctrls::DbComboBox* comBo)
{
    if (!comBo || comBo->count() > 0)
        return;
    comBo->clear();
    comBo->values.clear();
    if (!Q_TabelaObrigacaoIcms->active())
        Q_TabelaObrigacaoIcms->open();
    QStringList itens;
    for (Q_TabelaObrigacaoIcms->first(); !Q_TabelaObrigacaoIcms->eof(); Q_TabelaObrigacaoIcms->next()) {
        itens << (*Q_TabelaObrigacaoIcms)[QStringLiteral("descricao_obrigacao")].asString();
        comBo->values << (*Q_TabelaObrigacaoIcms)[QStringLiteral("id_tabela_obrigacao_icms")].asString();
    }
    comBo->addItems(itens);
}

// ---- IPI row --------------------------------------------------------------------------------

void TF_ApuracaoIcmsIPIDetalhe::GravaAtualizaApuracaoIPI(int idCodigoApuracao, const QDateTime& dataApuracao)
{
    db::Query& t = lista();
    db::Query& r = *QryResumo;
    const double empresa = t[QStringLiteral("CODIGO_EMPRESA")].asFloat();
    db::Query existe(database(), sql("QryApuracaoIpi"));
    existe.objectName = QStringLiteral("QryApuracaoIpi");
    existe.paramByName(QStringLiteral("ID_APURACAO_IPI")).setAsInteger(idCodigoApuracao);
    existe.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
    existe.open();

    db::Query grava(database(), sql(existe.isEmpty() ? "InsApuracaoIpi" : "UpdApuracaoIpi"));
    grava.objectName = QStringLiteral("QryGravaApuracaoIpi");
    auto p = [&](const char* nome) -> db::Param& { return grava.paramByName(QString::fromLatin1(nome)); };
    auto resumo = [&](const char* campo) { return r[QString::fromLatin1(campo)].value(); };
    auto periodo = [&](const char* campo) { return t[QString::fromLatin1(campo)].value(); };
    p("ID_APURACAO_IPI").setAsInteger(t[QStringLiteral("ID_APURACAO_ICMS")].asInteger());
    p("CODIGO_EMPRESA").setAsFloat(empresa);
    p("ESTORNO_CREDITO").setValue(resumo("ESTORNOS_CREDITO_IPI"));
    p("ESTORNO_DEBITO").setValue(resumo("ESTORNOS_DEBITO_IPI"));
    p("SALDO_CREDOR_PERIODO_ANTERIOR").setValue(resumo("SALDO_CREDOR_IPI"));
    p("DEDUCAO").setValue(resumo("DEDUCAO_IPI"));
    p("IMPOSTO_RECOLHER").setValue(resumo("IMPOSTO_RECOLHER_IPI"));
    p("SALDO_CREDOR_TRANSPORTAR").setValue(resumo("SALDOCR_TRANS_SEGUINTE_IPI"));
    p("VALOR_SAIDA").setValue(resumo("VALOR_IMPOSTO_IPI_DEBITO"));
    p("VALOR_ENTRADA").setValue(resumo("VALOR_IMPOSTO_IPI_CREDITO"));
    p("SALDO_DEVEDOR").setValue(resumo("SALDO_DEVEDOR_IPI"));
    p("TOTAL_DEBITO").setValue(resumo("TOTAL_DEBITO_IMPOSTO_IPI"));
    p("TOTAL_CREDITO").setValue(resumo("TOTAL_CREDITO_IMPOSTO_IPI"));
    const QDate inicio = t[QStringLiteral("DATA_INICIAL")].asDate();
    p("ANO").setAsInteger(inicio.year());
    p("MES").setAsInteger(inicio.month());
    p("DATA_INICIAL").setAsDateTime(t[QStringLiteral("DATA_INICIAL")].asDateTime());
    p("DATA_FINAL").setAsDateTime(t[QStringLiteral("DATA_FINAL")].asDateTime());
    p("TIPO_ESCRITURACAO").setValue(periodo("TIPO_ESCRITURACAO"));
    p("ATIVIDADE_PREPONDERANTE").setValue(periodo("ATIVIDADE_PREPONDERANTE"));
    p("NOME_CONTADOR").setValue(periodo("NOME_CONTADOR"));
    p("CPF_CONTADOR").setValue(periodo("CPF_CONTADOR"));
    p("CRC_CONTADOR").setValue(periodo("CRC_CONTADOR"));
    const QString escritorio = t[QStringLiteral("ID_ENTIDADE_ESCRITORIO")].asString();
    p("ID_ENTIDADE_ESCRITORIO").setValue(escritorio.trimmed().isEmpty() ? QVariant() : QVariant(escritorio));
    p("USUARIO_APURACAO").setValue(periodo("USUARIO_APURACAO"));
    if (dataApuracao.isValid())
        p("DATA_APURACAO").setAsDate(dataApuracao.date());
    else
        p("DATA_APURACAO").clear();
    p("USUARIO_FECHAMENTO").setValue(periodo("USUARIO_FECHAMENTO"));
    const db::Field& fechamento = t[QStringLiteral("DATA_FECHAMENTO")];
    if (fechamento.isNull())
        p("DATA_FECHAMENTO").clear();
    else
        p("DATA_FECHAMENTO").setAsDateTime(fechamento.asDateTime());
    grava.execSql();
}

// ---- ST and DIFAL totals --------------------------------------------------------------------

namespace {

// The totals a row of a per-state summary writes back: each parameter with the stem of its field,
// which ends in the tax's suffix (icms, difal).
const char* const totaisPorEstado[][2] = {
    {"p_total_debito", "total_debito_imposto_"},
    {"p_outro_debito", "outros_debitos_"},
    {"p_total_credito", "total_credito_imposto_"},
    {"p_outro_credito", "outros_credito_"},
    {"p_estorno_credito", "estornos_credito_"},
    {"p_estorno_debito", "estornos_debito_"},
    {"p_saldo_devedor", "saldo_devedor_"},
    {"p_imposto_recolher", "imposto_recolher_"},
    {"p_saldo_credor_transportar", "saldocr_trans_seguinte_"},
    {"p_valor_deducao", "deducao_"},
};

// Writes the totals of each row of the summary through `grava`, committing row by row; DIFAL rows
// carry their returns too.
void gravaTotaisPorLinha(db::Query& q, const char* grava, const char* parametroId, const char* campoId,
                         const QString& sufixo, bool comDevolucao)
{
    q.close();
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        db::Query bloco(database(), sql(grava));
        bloco.objectName = QStringLiteral("Qry") + QLatin1String(grava);
        bloco.paramByName(QLatin1String(parametroId)).setAsFloat(q[QLatin1String(campoId)].asFloat());
        for (const auto& c : totaisPorEstado)
            bloco.paramByName(QString::fromLatin1(c[0])).setValue(q[QLatin1String(c[1]) + sufixo].value());
        if (comDevolucao)
            bloco.paramByName(QStringLiteral("p_devolucao_difal")).setValue(q[QStringLiteral("devolucao_difal")].value());
        bloco.execSql();
        if (database().inTransaction())
            database().commit();
    }
}

} // namespace

void TF_ApuracaoIcmsIPIDetalhe::GravaAtualizaApuracaoIcmsST()
{
    gravaTotaisPorLinha(*Q_ResumoIcmsST, "GravaTotaisIcmsST", "p_id_Apuracao_Icms_St", "id_apuracao_icms_st",
                        QStringLiteral("icms"), false);
}

void TF_ApuracaoIcmsIPIDetalhe::GravaAtualizaApuracaoDIFAL()
{
    gravaTotaisPorLinha(*Q_ResumoDIFAL, "GravaTotaisDIFAL", "p_id_apuracao_difal", "id_apuracao_difal",
                        QStringLiteral("difal"), true);
}

// ---- FUNDERSUL due date ---------------------------------------------------------------------

void TF_ApuracaoIcmsIPIDetalhe::DBDateEdit1Exit()
{
    if (ReabrirOuFechar(lista()[QStringLiteral("ID_APURACAO_ICMS")].asFloat()) != QLatin1String("Fechar"))
        return;
    if (!db::editing(Q_ResumoFundersul))
        return;
    auto* editor = static_cast<TDBDateEdit*>(DBDateEdit1);
    db::Field& vencimento = (*Q_ResumoFundersul)[QStringLiteral("data_vencimento")];
    if (editor->date().isValid())
        vencimento.setAsDate(editor->date());
    else
        vencimento.clear();
    Q_ResumoFundersul->post();
    Q_ResumoFundersul->edit();
}

// ---- Return-of-sales options ----------------------------------------------------------------

void TF_ApuracaoIcmsIPIDetalhe::CK_DevolucaoSaidaCredito_e110Click() { HistoricoDevolucaoSaida(false); }

void TF_ApuracaoIcmsIPIDetalhe::CK_DevolucaoSaidaDebito_e110Click() { HistoricoDevolucaoSaida(true); }

void TF_ApuracaoIcmsIPIDetalhe::HistoricoDevolucaoSaida(bool debito)
{
    db::Query& t = lista();
    const bool historico = CK_GeraRegistro_c197->isEnabled() && CK_DevolucaoSaidaDebito_e110->isChecked()
                           && CK_DevolucaoSaidaCredito_e110->isChecked();
    DBEdt_HistoricoDevolucaoSaida->setEnabled(historico);
    Label34->setEnabled(historico);
    SpB_HistoricoDevolucaoSaida->setEnabled(historico);
    QPalette p = DBEdt_HistoricoDevolucaoSaida->palette();
    p.setColor(QPalette::Base, historico ? QApplication::palette().color(QPalette::Base) : clScrollBar);
    DBEdt_HistoricoDevolucaoSaida->setPalette(p);
    // Ticking the credit reversal ticks the other-debits option too.
    if (debito && CK_DevolucaoSaidaDebito_e110->isChecked() && db::editing(&t))
        t[QStringLiteral("DEVOLUCAO_SAIDA_DEBITO_E110")].setAsInteger(1);
    if (!historico && db::editing(&t) && !t[QStringLiteral("ID_HISTORICO_ICMS")].asString().trimmed().isEmpty()) {
        t[QStringLiteral("ID_HISTORICO_ICMS")].clear();
        t[QStringLiteral("DESCRICAO_HISTORICO_ICMS")].clear();
    }
}

void TF_ApuracaoIcmsIPIDetalhe::SpB_HistoricoDevolucaoSaidaClick()
{
    DBEdt_HistoricoDevolucaoSaida->setFocus();
    const QVariant escolhido =
        F_PesquisaGlobal5->Open(sql("PesquisaHistoricoDevolucao"), 1, 2, 1, pgWordSearch, QString());
    if (isNullVariant(escolhido))
        return;
    db::Query& t = lista();
    if (!db::editing(&t))
        t.edit();
    t[QStringLiteral("ID_HISTORICO_ICMS")].setValue(escolhido);
    DBEdt_HistoricoDevolucaoSaidaExit();
}

bool TF_ApuracaoIcmsIPIDetalhe::DBEdt_HistoricoDevolucaoSaidaKeyDown(int key)
{
    if (key != Qt::Key_F3)
        return false;
    SpB_HistoricoDevolucaoSaidaClick();
    return true;
}

void TF_ApuracaoIcmsIPIDetalhe::DBEdt_HistoricoDevolucaoSaidaExit()
{
    db::Query& t = lista();
    auto limpaDescricao = [&] {
        if (db::editing(&t))
            t[QStringLiteral("DESCRICAO_HISTORICO_ICMS")].clear();
    };
    const QString codigo = DBEdt_HistoricoDevolucaoSaida->text().trimmed();
    if (codigo.isEmpty()) {
        limpaDescricao();
        return;
    }
    db::Query h(database(), sql("Q_HistoricoIcms"));
    h.objectName = QStringLiteral("QryHistoricoDevolucao");
    h.paramByName(QStringLiteral("id_historico_icms")).setValue(t[QStringLiteral("ID_HISTORICO_ICMS")].value());
    h.open();
    auto recusa = [&](const QString& texto, bool foco) {
        dialogs::show(dialogs::Kind::Warning, texto, dialogs::Ok, {}, this);
        limpaDescricao();
        if (foco)
            DBEdt_HistoricoDevolucaoSaida->setFocus();
        db::abort();
    };
    if (h.isEmpty())
        recusa(QStringLiteral("Código Histórico ") + codigo + QStringLiteral(" inválido ou não cadastrado."), true);
    const QString descricao = h[QStringLiteral("DESCRICAO")].asString();
    if (h[QStringLiteral("TIPO")].asString() != QLatin1String("D"))
        recusa(QStringLiteral("Atenção! O Histórico \"%1\" Não é do tipo \"Débito\".").arg(descricao), false);
    if (h[QStringLiteral("ESTORNO")].asFloat() > 0)
        recusa(QStringLiteral("Atenção! O Histórico \"%1\" Não pode ser do tipo \"Estorno\".").arg(descricao), false);
    if (!db::editing(&t))
        t.edit();
    t[QStringLiteral("DESCRICAO_HISTORICO_ICMS")].setAsString(descricao);
}

} // namespace fiscal
