#include "order/Zellpruefung.h"

#include "base/Texte.h"
#include "order/Auftragsdaten.h"
#include "order/Fixlaengentabelle.h"

#include <string>

namespace kavozr {

static_assert(NxC_Anzahl == FixlSpalteAnzahl && NxC_Laenge == FixlSpalteLaenge);

std::optional<EMeldung> PruefeZelle(const TZahlenformat& zahlen, int spalte, int zeile,
                                    const QString& text) {
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const std::string nummer = std::to_string(zeile + 1);
    if (spalte == NxC_Anzahl && zahlen.Ganzzahl(text).value_or(-1) < 0)
        return EMeldung(N_("Die Stückzahl in Zeile %d muss eine ganze Zahl ab 0 sein."), {nummer});
    if (spalte == NxC_Laenge && !zahlen.Zahl(text))
        // The example shows the decimal separator the user's settings expect.
        return EMeldung(N_("Die Länge in Zeile %d muss eine Zahl sein, z. B. %s."),
                        {nummer, zahlen.Kurz(2.5L).toStdString()});
    return std::nullopt;
}

} // namespace kavozr
