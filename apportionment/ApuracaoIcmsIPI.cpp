#include "ApuracaoIcmsIPI.h"

#include "GlobalRoutines.h"
#include "ModuleApplication.h"

#include <QLabel>
#include <QVBoxLayout>

namespace fiscal {

TF_ApuracaoIcmsIPI* F_ApuracaoIcmsIPI = nullptr;

TF_ApuracaoIcmsIPI::TF_ApuracaoIcmsIPI(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_ApuracaoIcmsIPI"));
    setWindowTitle(QStringLiteral("Apuração ICMS e IPI"));
    auto* layout = new QVBoxLayout(this);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lbConexao"));
    layout->addWidget(m_status);
    resize(900, 600);
}

void TF_ApuracaoIcmsIPI::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TF_ApuracaoIcmsIPI::FormShow()
{
    guarded(this, [this] {
        const QVariant empresa = EmpresaAtual();
        m_status->setText(QStringLiteral("Usuário: %1 — Empresa atual: %2")
                              .arg(UsuarioAtual(), empresa.isValid() ? empresa.toString() : QStringLiteral("-")));
    });
}

} // namespace fiscal
