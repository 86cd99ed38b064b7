#pragma once

// What the finished-length dialog shows, without the widgets: its two pages (cut schema with
// drawing and dimensions, or length with two angles), count and part number, the checks
// before saving and the row values it hands back.

#include "base/Eingangspruefung.h"
#include "order/Auftragsdaten.h"
#include "base/qt/Zahlenformat.h"

#include <QString>

#include <array>

namespace kavozr {

inline constexpr int SeiteSchema = 0;
inline constexpr int SeiteLaengeWinkel = 1;
inline constexpr int MaxTeilenummer = MaxIdZeichen;

class TFixlaengendetails {
public:
    // programmordner: the program's folder, which holds "images".
    TFixlaengendetails(TZahlenformat zahlen, QString programmordner);

    // Fills the pages from a row: a details text starting with a catalogue code opens the
    // schema page, anything else the length/angle page.
    void Lade(const TFixlDialogwerte& werte);

    // The schema code as typed (upper case); labels, dimension edits and drawing follow it.
    void SetzeSchemaNr(const QString& text);
    void ZeigeSchema();
    // The active page changed; the angle page drops a typed schema code.
    void PCChange(int seite);

    // The checks of "Speichern" in their order; the first failing one throws EEingabefehler
    // naming its edit. Count, length, angles, the schema's length L and the part number take
    // what the gate takes.
    void Pruefe() const;
    // The row as the dialog writes it back (after Pruefe).
    TFixlDialogwerte Ergebnis(const TFixlDialogwerte& vorher) const;

    // The angle drawing, and the drawing of a code ("<programm>/images/<code>.png").
    QString WswBild() const;
    QString SchemaBild(const QString& code) const;

    int PC = SeiteLaengeWinkel;
    QString E_SchemaNr;
    std::array<QString, 6> l_schabm;      // [1..5] shown label texts
    std::array<QString, 6> e_schabm;      // [1..5]
    std::array<bool, 6> schabmSichtbar{}; // [1..5] label and edit
    QString img_schema;                   // drawing file, empty: none
    QString e_winkel2;
    QString e_laenge;
    QString E_Winkel1;
    QString E_Anzahl;
    QString E_Teilenummer;

private:
    TZahlenformat Zahlen;
    QString FProgrammordner;
};

} // namespace kavozr
