#include "forms/DialogoSalvar.h"

#include "dialogs/Dialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace fiscal {

QString EscolheArquivoParaSalvar(QFileDialog& dialogo, QWidget* parent,
                                 const std::function<QString(const QString&)>& completa)
{
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    QString arquivo = dialogo.selectedFiles().constFirst();
    if (!arquivo.isEmpty() && completa)
        arquivo = completa(arquivo);
    if (arquivo.isEmpty())
        return {};
    if (QFileInfo::exists(arquivo) && !dialogs::confirm(QStringLiteral("Arquivo já existe. Deseja substituí-lo?"), parent))
        return {};
    return arquivo;
}

} // namespace fiscal
