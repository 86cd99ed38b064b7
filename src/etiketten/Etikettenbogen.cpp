/*
 * Builds a label sheet from the settings and works out where each label of a page lies.
 */
#include "etiketten/Etikettenbogen.h"

#include "results/Einstellungen.h"

namespace kavozr {

// The column is the remainder, the row the integer quotient: on the default sheet n = 4 gives
// column 1, row 1, so left 70 and top 40.5 mm.
QRectF TEtikettenbogen::Feld(int n) const {
    return {randLinks + (n % spalten) * breite, randOben + (n / spalten) * hoehe, breite, hoehe};
}

TEtikettenbogen LiesEtikettenbogen(const TEinstellungsdatei& einstellungen) {
    namespace e = einstellung;
    TEtikettenbogen bogen;
    const QString name = e::EtikettenSeite.Lies(einstellungen).trimmed();
    // Matches the setting against Qt's page size keys, ignoring case and surrounding spaces; the
    // first hit ends the search.
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const QPageSize seite(static_cast<QPageSize::PageSizeId>(id));
        if (seite.isValid() && seite.key().compare(name, Qt::CaseInsensitive) == 0) {
            bogen.seite = seite;
            break;
        }
    }
    bogen.spalten = e::EtikettenSpalten.Lies(einstellungen);
    bogen.zeilen = e::EtikettenZeilen.Lies(einstellungen);
    bogen.breite = e::EtikettBreite.Lies(einstellungen);
    bogen.hoehe = e::EtikettHoehe.Lies(einstellungen);
    bogen.randLinks = e::EtikettenRandLinks.Lies(einstellungen);
    bogen.randOben = e::EtikettenRandOben.Lies(einstellungen);
    return bogen;
}

} // namespace kavozr
