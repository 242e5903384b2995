#include "forms/Filter5.h"

#include "ModuleApplication.h"
#include "forms/DetailGrid5.h"
#include "grid/DbGrid.h"
#include "grid/KeyPreview.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace fiscal {

void FocaProximoControle(QWidget* window)
{
    QWidget* start = QApplication::focusWidget();
    if (!start || start->window() != window)
        start = window->focusWidget() ? window->focusWidget() : window;
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (w->window() != window || w->focusProxy() || !w->isEnabled() || !w->isVisible()
            || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        w->setFocus(Qt::TabFocusReason);
        return;
    }
}

bool MoveFocoComEnter(QWidget* window, QChar& Key)
{
    if (Key != QChar(13))
        return false;
    QWidget* f = QApplication::focusWidget();
    if (!f || f->window() != window)
        f = window->focusWidget();
    Key = QChar();
    if (grid::DbGrid* g = grid::DbGrid::containing(f); g && g->gridStyle() == grid::GridStyle::Plain) {
        g->moveToNextColumn();
        return true;
    }
    FocaProximoControle(window);
    return true;
}

TFilter5::TFilter5(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Filter5"));
    EncaminhaErrosDasGrades();
    auto* outer = new QVBoxLayout(this);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("ClientArea"));
    m_clientLayout = new QVBoxLayout(m_client);
    m_clientLayout->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_client, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    SpeedButton2 = new QPushButton(QStringLiteral("&OK"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setAutoDefault(false);
    SpeedButton1 = new QPushButton(QStringLiteral("&Cancela"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoDefault(false);
    buttons->addWidget(SpeedButton2);
    buttons->addWidget(SpeedButton1);
    outer->addLayout(buttons);
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { guarded(this, [this] { SpeedButton2Click(); }); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { guarded(this, [this] { SpeedButton1Click(); }); });
    m_keys = new grid::KeyPreview(this, [this](QChar& key) { guarded(this, [this, &key] { FormKeyPress(key); }); });
}

void TFilter5::SpeedButton2Click()
{
    // Leaving the focused control moves what it holds into its field.
    if (QWidget* f = focusWidget())
        f->clearFocus();
    ModalResult = mrOk;
    done(QDialog::Accepted);
}

void TFilter5::SpeedButton1Click()
{
    if (QWidget* f = focusWidget())
        f->clearFocus();
    ModalResult = mrCancel;
    done(QDialog::Rejected);
}

void TFilter5::FormKeyPress(QChar& Key) { MoveFocoComEnter(this, Key); }

bool TFilter5::executa()
{
    ModalResult = 0;
    const int r = exec();
    return ModalResult == mrOk || (ModalResult == 0 && r == QDialog::Accepted);
}

} // namespace fiscal
