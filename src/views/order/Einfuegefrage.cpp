/*
 * Words the question for a table that already holds rows to match where the new rows come from,
 * and turns the pressed button into an EEinfuegen.
 */
#include "views/order/Einfuegefrage.h"

#include "widgets/Meldung.h"
#include "widgets/Uebersetzt.h"

namespace kavozr {

std::optional<EEinfuegen> FrageEinfuegen(QWidget* parent, EHerkunft herkunft) {
    // The last branch catches whatever is neither clipboard nor file, so a new EHerkunft value
    // would be asked about as stock bars until it gets its own text.
    const QString frage =
        herkunft == EHerkunft::Zwischenablage
            ? Uebersetzt("Die Tabelle enthält bereits Einträge. Sollen die Einträge aus der "
                         "Zwischenablage sie ersetzen oder an sie angehängt werden?")
        : herkunft == EHerkunft::Datei
            ? Uebersetzt("Die Tabelle enthält bereits Einträge. Sollen die Einträge aus der "
                         "Datei sie ersetzen oder an sie angehängt werden?")
            : Uebersetzt("Die Tabelle enthält bereits Einträge. Sollen die Stäbe aus dem Lager "
                         "sie ersetzen oder an sie angehängt werden?");
    switch (Frage(parent, frage,
                  {{QMessageBox::Yes, Uebersetzt("Ersetzen")},
                   {QMessageBox::No, Uebersetzt("Anhängen")},
                   {QMessageBox::Cancel, Uebersetzt("Abbrechen")}},
                  QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return EEinfuegen::Ersetzen;
    case QMessageBox::No:
        return EEinfuegen::Anhaengen;
    // Cancel gives an empty result; callers must test it before they touch the table.
    default:
        return std::nullopt;
    }
}

} // namespace kavozr
