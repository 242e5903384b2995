#include "forms/Preview.h"

#include "ModuleApplication.h"
#include "forms/NumEdit.h"
#include "report/Report.h"
#include "report/Viewer.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace fiscal {

TF_Preview* F_Preview = nullptr;

namespace {

QToolButton* toolButton(QWidget* parent, const char* name, const QString& text, const QString& hint, QStyle::StandardPixmap icon)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(hint);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

TF_Preview::TF_Preview(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Preview"));
    setWindowTitle(QStringLiteral("Visualização"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QWidget(this);
    auto* tools = new QHBoxLayout(bar);
    tools->setContentsMargins(4, 2, 4, 2);
    B_Sair = toolButton(this, "B_Sair", QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"), QStyle::SP_DialogCloseButton);
    B_Imprime = toolButton(this, "B_Imprime", QStringLiteral("&Imprime"), QStringLiteral("Imprimir o relatório"),
                           QStyle::SP_FileIcon);
    SpeedButton3 = toolButton(this, "SpeedButton3", {}, QStringLiteral("Primeira página"), QStyle::SP_MediaSkipBackward);
    SpeedButton4 = toolButton(this, "SpeedButton4", {}, QStringLiteral("Página anterior"), QStyle::SP_MediaSeekBackward);
    SpeedButton5 = toolButton(this, "SpeedButton5", {}, QStringLiteral("Próxima página"), QStyle::SP_MediaSeekForward);
    SpeedButton6 = toolButton(this, "SpeedButton6", {}, QStringLiteral("Última página"), QStyle::SP_MediaSkipForward);
    auto* paginacao = new QLabel(QStringLiteral("Paginação"), this);
    NumEdit1 = new TNumEdit(this);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setToolTip(QStringLiteral("Ir para a página ..."));
    NumEdit1->setAlignment(TNumEdit::TAlignment::Center);
    NumEdit1->setDecimals(0);
    NumEdit1->setShowSeparator(true);
    NumEdit1->setFixedWidth(70);
    auto* zoom = new QLabel(QStringLiteral("Zoom"), this);
    AdrockComboBox1 = new QComboBox(this);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    AdrockComboBox1->setToolTip(QStringLiteral("Zoom"));
    AdrockComboBox1->addItems({QStringLiteral("Largura da Página"), QStringLiteral("Página Inteira"),
                               QStringLiteral("Tamanho Normal"), QStringLiteral("10%"), QStringLiteral("25%"),
                               QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
                               QStringLiteral("150%")});
    for (QWidget* w : std::initializer_list<QWidget*>{B_Sair, B_Imprime, SpeedButton3, SpeedButton4, SpeedButton5,
                                                      SpeedButton6, paginacao, NumEdit1, zoom, AdrockComboBox1})
        tools->addWidget(w);
    tools->addStretch(1);
    layout->addWidget(bar);

    ppViewer1 = new report::Viewer(this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    ppViewer1->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(ppViewer1, 1);
    L_Status = new QLabel(QStringLiteral("..."), this);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    L_Status->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(L_Status);

    PopupMenu1 = new QMenu(this);
    auto action = [this](const char* name, const QString& text, const QKeySequence& key) {
        QAction* a = PopupMenu1->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        return a;
    };
    Imprime1 = action("Imprime1", QStringLiteral("Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    Irparapgina1 = action("Irparapgina1", QStringLiteral("Ir para página ..."), QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = action("Zoom1", QStringLiteral("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    Sair1 = action("Sair1", QStringLiteral("Sair"), QKeySequence(Qt::Key_Escape));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });

    connect(B_Sair, &QToolButton::clicked, this, [this] { guarded(this, [&] { B_SairClick(); }); });
    connect(B_Imprime, &QToolButton::clicked, this, [this] { guarded(this, [&] { B_ImprimeClick(); }); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { guarded(this, [&] { SpeedButton3Click(); }); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { guarded(this, [&] { SpeedButton4Click(); }); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { guarded(this, [&] { SpeedButton5Click(); }); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { guarded(this, [&] { SpeedButton6Click(); }); });
    connect(Imprime1, &QAction::triggered, this, [this] { guarded(this, [&] { B_ImprimeClick(); }); });
    connect(Irparapgina1, &QAction::triggered, this, [this] { guarded(this, [&] { Irparapgina1Click(); }); });
    connect(Zoom1, &QAction::triggered, this, [this] { guarded(this, [&] { Zoom1Click(); }); });
    connect(Sair1, &QAction::triggered, this, [this] { guarded(this, [&] { B_SairClick(); }); });
    connect(AdrockComboBox1, &QComboBox::activated, this, [this] { guarded(this, [&] { AdrockComboBox1Change(); }); });
    connect(ppViewer1, &report::Viewer::pageChanged, this, [this] { guarded(this, [&] { ppViewer1PageChange(); }); });
    connect(ppViewer1, &report::Viewer::statusChanged, this, [this] { guarded(this, [&] { ppViewer1StatusChange(); }); });
    connect(NumEdit1, &TNumEdit::entered, this, [this] { guarded(this, [&] { NumEdit1Enter(); }); });
    connect(NumEdit1, &TNumEdit::exited, this, [this] { guarded(this, [&] { NumEdit1Exit(); }); });
    NumEdit1->installEventFilter(this);
    resize(800, 600);
}

TF_Preview::~TF_Preview()
{
    if (F_Preview == this)
        F_Preview = nullptr;
}

void TF_Preview::Execute(report::Report& report)
{
    ppViewer1->setReport(&report);
    ppViewer1->generateAll(); // errors of the report surface here, before the window opens
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

void TF_Preview::Visualizar(report::Report& report, QWidget* parent)
{
    QPointer<TF_Preview> w = new TF_Preview(parent);
    if (ModuleApplication* app = ModuleApplication::instance())
        app->own(w.data());
    F_Preview = w;
    struct Release {
        QPointer<TF_Preview>& w;
        ~Release() { delete w.data(); }
    } release{w};
    w->Execute(report);
}

void TF_Preview::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        guarded(this, [&] { FormShow(); });
}

void TF_Preview::FormShow()
{
    Executed = false;
    // The box shows its first item; the viewer keeps its own page-width zoom.
    const QSignalBlocker block(AdrockComboBox1);
    AdrockComboBox1->setCurrentIndex(0);
}

void TF_Preview::B_SairClick() { close(); }
void TF_Preview::B_ImprimeClick() { ppViewer1->print(); }
void TF_Preview::SpeedButton3Click() { ppViewer1->firstPage(); }
void TF_Preview::SpeedButton4Click() { ppViewer1->priorPage(); }
void TF_Preview::SpeedButton5Click() { ppViewer1->nextPage(); }
void TF_Preview::SpeedButton6Click() { ppViewer1->lastPage(); }

void TF_Preview::AdrockComboBox1Change()
{
    const QString item = AdrockComboBox1->currentText();
    if (item == QStringLiteral("Largura da Página"))
        ppViewer1->setZoomMode(report::Viewer::ZoomMode::PageWidth);
    else if (item == QStringLiteral("Página Inteira"))
        ppViewer1->setZoomMode(report::Viewer::ZoomMode::WholePage);
    else if (item == QStringLiteral("Tamanho Normal"))
        ppViewer1->setZoomPercentage(100);
    else
        ppViewer1->setZoomPercentage(QString(item).remove(u'%').toInt());
    NumEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Preview::ppViewer1PageChange() { NumEdit1->setValue(ppViewer1->absolutePageNo()); }
void TF_Preview::ppViewer1StatusChange() { L_Status->setText(ppViewer1->status()); }

void TF_Preview::NumEdit1Enter()
{
    if (Executed)
        return;
    ppViewer1->generateAll();
    Executed = true;
}

void TF_Preview::NumEdit1Exit() { ppViewer1->gotoPage(static_cast<int>(NumEdit1->Value())); }

bool TF_Preview::NumEdit1KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    const bool ctrlOnly = (modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) == Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: NumEdit1Exit(); return true;
    case Qt::Key_PageUp:
        if (!ppViewer1->atTop()) {
            ppViewer1->scrollSteps(0, -10);
        } else if (ppViewer1->absolutePageNo() > 1) {
            ppViewer1->priorPage();
            ppViewer1->scrollToBottom();
        }
        return true;
    case Qt::Key_PageDown:
        if (!ppViewer1->atBottom()) {
            ppViewer1->scrollSteps(0, 10);
        } else if (ppViewer1->absolutePageNo() < ppViewer1->pageCount()) {
            ppViewer1->nextPage();
            ppViewer1->scrollToTop();
        }
        return true;
    case Qt::Key_End:
        if (ctrlOnly)
            ppViewer1->lastPage();
        else
            ppViewer1->scrollToBottom();
        return true;
    case Qt::Key_Home:
        if (ctrlOnly)
            ppViewer1->firstPage();
        else
            ppViewer1->scrollToTop();
        return true;
    case Qt::Key_Up: ppViewer1->scrollSteps(0, -1); return true;
    case Qt::Key_Down: ppViewer1->scrollSteps(0, 1); return true;
    case Qt::Key_Left: ppViewer1->scrollSteps(-1, 0); return true;
    case Qt::Key_Right: ppViewer1->scrollSteps(1, 0); return true;
    default: return false;
    }
}

bool TF_Preview::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == NumEdit1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        bool handled = false;
        guarded(this, [&] { handled = NumEdit1KeyDown(k->key(), k->modifiers()); });
        return handled;
    }
    return QDialog::eventFilter(watched, e);
}

void TF_Preview::Irparapgina1Click() { NumEdit1->setFocus(Qt::ShortcutFocusReason); }
void TF_Preview::Zoom1Click() { AdrockComboBox1->setFocus(Qt::ShortcutFocusReason); }

} // namespace fiscal
