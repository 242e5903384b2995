#pragma once

#include "efd/current/Run019.h"
#include "efd/engine/JanelaInventario.h"

namespace fiscal {

// The EFD ICMS/IPI generator of layouts 018 and 019 ("019" from 1 January 2025), with the
// preparation and editing of the block H inventory (tresk_fis.inventario_efd).
class TF_ExportacaoEFD318 : public TF_JanelaInventarioEFD {
    Q_OBJECT
public:
    TF_ExportacaoEFD318(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010, const QDate& dataInicial,
                        const QDate& dataFinal, const QString& caminhoArquivo, const QVariant& contaContabil);
    ~TF_ExportacaoEFD318() override;

    void B_ImprimeClick() override;
    // The options the run reads, as the controls stand.
    efd::Opcoes019 opcoes() const;
    void gera_inventario(const QString& empresa) override;

protected:
    void ofereceInconsistencias() override;
    std::optional<bool> blocoKEmVigor() override;
    void saidaDaDataBase() override { cxdDataBaseExit(); }

private:
    bool contaDigitadaNaoVerificada() const;
};

extern TF_ExportacaoEFD318* F_ExportacaoEFD318;

} // namespace fiscal
