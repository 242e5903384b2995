#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QMenu;

namespace fiscal {

// The window every unhandled exception of the module ends in: the user message that the
// database gives for the raw error, with the raw text kept as copyable technical detail.
// An error of the database's online accounting (its text contains "CTB_ONLINE") is not shown
// here: the database records the accounting inconsistencies, the inconsistency window lists
// them, and they are cleared again.
class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    void Translate(QObject* sender, const std::exception& e);
    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

    QPlainTextEdit* Memo1;
    QPushButton* SpeedButton1;
    QString sMensagemTecnica;

    // The statements of the accounting path: record the inconsistencies, then reset and delete them.
    static const QString SqlGravaInconsistencia;
    static const QString SqlZeraInconsistencia;

private:
    // Shows the database's message for a raw error text, keeping the text as technical detail.
    void Mostra(const QString& raw);
    // The "CTB_ONLINE" path. A failure on it is reported as itself through Mostra.
    void ProcessaInconsistenciaContabil();
    QMenu* m_menu;
};

} // namespace fiscal
