#include "forms/DialogoSalvar.h"

#include "dialogs/Dialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace fiscal {

QString EscolheArquivoParaSalvar(QFileDialog& dialogo, QWidget* parent,
                                 const std::function<QString(const QString&)>& completa,
                                 NaoSubstituir nao)
{
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    for (;;) {
        if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
            return {};
        QString arquivo = dialogo.selectedFiles().constFirst();
        if (!arquivo.isEmpty() && completa)
            arquivo = completa(arquivo);
        if (arquivo.isEmpty())
            return {};
        if (!QFileInfo::exists(arquivo)
            || dialogs::confirm(QStringLiteral("Arquivo já existe. Deseja substituí-lo?"), parent))
            return arquivo;
        if (nao == NaoSubstituir::Encerra)
            return {};
        // "Não" is another name to choose, not the end of the save: back to the dialog, the
        // name kept where it was.
        dialogo.selectFile(arquivo);
    }
}

} // namespace fiscal
