#pragma once

// The generators through the period detail window's buttons, as the clerk runs them: the period
// list on the company, the period opened for change, the path typed on the closing page and the
// tab's generate button pressed; a generator window that the button shows modally is answered
// with its generate button and closed, and the click goes on to stamp the period and store the
// file. Offscreen, with the message boxes answered (see Answerer).

#include <QString>
#include <QStringList>

#include "dialogs/Dialogs.h"

#include <libpq-fe.h>

namespace bench {

// The message boxes, recorded and answered: No to the first (no preview of the inconsistency
// report), then the first of Yes and Ok offered. Through the dispatch No goes to the first
// question, the notices before it taking none, and Yes to the EFD button's question on
// contingency documents (the clerk goes on).
class Answerer : public dialogs::RecordingService {
public:
    explicit Answerer(bool dispatch) : m_dispatch(dispatch) { answers = {dialogs::No}; }
    dialogs::Button show(dialogs::Kind kind, const QString& text, dialogs::Buttons buttons, const QString& caption,
                         QWidget* parent) override;

private:
    bool m_dispatch;
};

// Readies the period as a clerk's month end leaves it for the buttons: computed and closed (the
// buttons' first check; a closed period was computed). Runs on a connection of the database's owner, before the host's connection is made.
// The EFD button runs the layout of the period's start date only.
void prepareDispatch(PGconn* owner, int idApuracao);

// What one click did besides writing the file.
struct DispatchResult {
    double openSeconds = 0;  // the detail window opened on the period
    double pageSeconds = 0;  // its closing page shown
    double pathPeakMegabytes = 0; // the process's peak resident memory once the page is shown
    double clickSeconds = 0; // from the press of the button to its return
    QString stamp;           // the generation stamp the click saved, "" when none
    QString storedMd5;       // md5 of the copy the period keeps, "" when none
    QStringList errors;      // what reached the application object
};

// Presses the named generator's button for the period (the list window on `empresa`) with the
// file at `path`.
DispatchResult runDispatch(const QString& name, int empresa, int idApuracao, const QString& path);

} // namespace bench
