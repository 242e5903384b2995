#pragma once

#include "report/Report.h"

#include <QImage>
#include <QString>

#include <functional>

namespace fiscal {

// The default report of the module's listings: A4 portrait, one column; page header with the
// title (right-aligned) and the company's logo, page footer with the suite's name, the emission
// date and time and the page number.
class TF_Relatorio_Default5 {
public:
    TF_Relatorio_Default5();
    virtual ~TF_Relatorio_Default5();
    TF_Relatorio_Default5(const TF_Relatorio_Default5&) = delete;
    TF_Relatorio_Default5& operator=(const TF_Relatorio_Default5&) = delete;

    report::Report& report() { return QuickRep1; }

    report::Band* PageHeaderBand1;
    report::Band* PageFooterBand1;
    report::Label* QRLabel1;     // title
    report::Image* QRImage1;     // company logo
    report::Label* QRLabel4;     // " TRESK - Sistemas Corporativos"
    report::Label* QRLabel5;     // "Emissão:"
    report::SysData* QRSysData1; // date and time
    report::Label* QRLabel6;     // "Página:"
    report::SysData* QRSysData2; // page number

    // Loads the logo once per report object, when the image is enabled (runs before the report
    // and before each page header).
    void CarregaLogo();
    bool logoCarregado() const { return m_logoCarregado; }
    // The source of the logo; by default the current company's (LogotipoEmpresa).
    std::function<QImage()> logotipo;

    void Preview();
    void Print();
    void exportPdf(const QString& path);

protected:
    report::Report QuickRep1;

private:
    bool m_logoCarregado = false;
};

} // namespace fiscal
