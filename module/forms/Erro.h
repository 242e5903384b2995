#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QMenu;

namespace fiscal {

// The window every unhandled exception of the module ends in: the user message that the
// database gives for the raw error, with the raw text kept as copyable technical detail.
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

private:
    QMenu* m_menu;
};

} // namespace fiscal
