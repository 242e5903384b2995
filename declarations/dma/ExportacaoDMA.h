#pragma once

#include "forms/PrintForm5.h"

#include <QDate>
#include <QString>

#include <memory>
#include <vector>

namespace db {
class Query;
}

namespace fiscal {

// The DMA file (Bahia's monthly ICMS declaration) of one apportionment period: positional
// records 00, 01, 08 to 11, 13 to 17, 21, 22 and the trailer 99. The window only carries the
// record queries; it is never shown: the period detail window creates it, calls GerarArquivo
// and releases it.
class TF_ExportacaoDMA : public TF_Print_Form5 {
    Q_OBJECT
public:
    // dataFinal is not used: the file covers the month of dataInicial.
    TF_ExportacaoDMA(QWidget* owner, int codigoEmpresa, int idApuracao, const QDate& dataInicial,
                     const QDate& dataFinal, const QString& caminhoArquivo);
    ~TF_ExportacaoDMA() override;

    // Writes the file and shows "Processamento Concluído!". A failure removes the partial file
    // and passes on, without the message.
    void GerarArquivo();

    int v_CodigoEmpresa;
    int v_idApuracaoIcms;
    int v_Ano;
    int v_Mes;
    QString v_caminhoArquivo;

    db::Query* Q_Tipo00;
    db::Query* Q_Tipo01;
    db::Query* Q_Tipo08;
    db::Query* Q_Tipo09;
    db::Query* Q_Tipo10;
    db::Query* Q_Tipo11;
    db::Query* Q_Tipo13;
    db::Query* Q_Tipo14;
    db::Query* Q_Tipo15;
    db::Query* Q_Tipo16;
    db::Query* Q_Tipo17;
    db::Query* Q_Tipo21;
    db::Query* Q_Tipo22;

private:
    std::vector<std::unique_ptr<db::Query>> m_queries; // in the order of the file
};

extern TF_ExportacaoDMA* F_ExportacaoDMA;

} // namespace fiscal
