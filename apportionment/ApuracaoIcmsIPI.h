#pragma once

#include <QDialog>

class QLabel;

namespace fiscal {

// The period list window ("Apuração ICMS e IPI"), the module's main window.
class TF_ApuracaoIcmsIPI : public QDialog {
    Q_OBJECT
public:
    explicit TF_ApuracaoIcmsIPI(QWidget* parent = nullptr);
    void FormShow();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QLabel* m_status;
};

extern TF_ApuracaoIcmsIPI* F_ApuracaoIcmsIPI;

} // namespace fiscal
