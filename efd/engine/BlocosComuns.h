#pragma once

#include "efd/engine/RunDoPeriodo.h"

namespace efd {

// Record families that every layout from 005 on writes the same way.

// Record 0000 of layouts 005 to 016, `leiaute` as COD_VER; its row stays open for the
// whole run, as the period's switches steer the later blocks.
void registro0000Comum(RunDoPeriodo& run, int leiaute);

// Refills the scratch table of record 0015 with the registration chosen for each destination
// state (`colunaEntidade` names the entity column of the layout's query); gives the last one
// chosen, empty without states.
QString preencheInscricoes0015(Generator& run, const QString& colunaEntidade, bool leIsencao);

// C400 with its Z reductions (C405) and their C410, C420, C460/C470 and C490 lines.
void blocoC400Comum(Generator& run);
// C500 with C510 and C590; `camposC500` is the bill's field count in the layout.
void blocoC500Comum(Generator& run, int camposC500);
// One E200 per state, its E210 with the E220 adjustments, then its E250 obligation;
// `camposE220` is the adjustment's field count in the layout.
void apuracaoIcmsStComum(Generator& run, int camposE220 = 4);
// Turns on the grouping sections of block K's document queries: by document when record 0000's
// tipo_doc_bloco_k is set, by period otherwise.
void alternaCriteriosK230(db::Query& q, bool porDocumento);
// The complements of a D100 document from D110 to D162, by its model; `comD110`: the layout
// lists the model's items in D110 and D120.
void complementosD110aD162(Generator& run, const QVariantMap& nota, const QString& modelo, bool comD110);
// The counts of the ST and DIFAL/FCP records (E200 to E316), then their queries closed.
void fechaIcmsStEDifal(Generator& run);
// D500 (its query open, as D001 has asked it) with D510 and D590.
void blocoD500Comum(Generator& run, db::Query& d500);
// Walks the inventory rows (H010) for the IN lists of 0150, 0190 and 0200 and their total;
// `comParticipantes`: the layout lists the holders of goods in 0150. With a total, sets the
// account that record 0500 reads: `conta` when chosen, else the number the rows carry.
void acumulaInventarioH010(RunDoPeriodo& run, db::Query& q, bool comParticipantes, const QVariant& conta);

} // namespace efd
