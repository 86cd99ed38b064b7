/*
 * Opens a modal print preview in which one drawing call, DruckeEtiketten, serves both the preview
 * pages and the printout.
 */
#include "views/results/Etikettenvorschau.h"

#include "etiketten/Etikettendruck.h"
#include "widgets/Uebersetzt.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace kavozr {

void ZeigeEtikettenvorschau(QWidget* parent, const std::vector<TEtikett>& etiketten,
                            const TEtikettenbogen& bogen) {
    QPrinter drucker(QPrinter::HighResolution);
    // The sheet's margins are the label sheet's own; the printer adds none.
    drucker.setFullPage(true);
    drucker.setDocName(Uebersetzt("Etiketten"));
    QPrintPreviewDialog vorschau(&drucker, parent);
    vorschau.setObjectName(QStringLiteral("Etikettenvorschau"));
    vorschau.setWindowTitle(Uebersetzt("Etiketten drucken"));
    vorschau.resize(900, 700);
    // paintRequested fires whenever the dialog needs the pages anew. The lambda may capture by
    // reference because exec() returns only once the dialog is closed.
    QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested,
                     [&](QPrinter* p) { DruckeEtiketten(*p, etiketten, bogen); });
    vorschau.exec();
}

} // namespace kavozr
