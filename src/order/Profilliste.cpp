#include "order/Profilliste.h"

namespace kavozr {

const std::array<TProfil, AnzahlProfile>& ProfilListe() {
    static const std::array<TProfil, AnzahlProfile> liste{{
        {1, "Rundstahl", {"Durchmesser", nullptr, nullptr, nullptr}},
        {2, "Vierkantstahl", {"Höhe", "Breite", nullptr, nullptr}},
        {3, "Rundrohr", {"Durchmesser", "Wandstärke", nullptr, nullptr}},
        {4, "Vierkantrohr", {"Höhe", "Breite", "Wandstärke", nullptr}},
        {5, "Sechskant", {"Schlüsselweite", nullptr, nullptr, nullptr}},
        {6, "Sechskantrohr", {"Schlüsselweite", "Wandstärke", nullptr, nullptr}},
        {7, "U-Profil", {"Profilhöhe", "Flanschbreite", "Stegdicke", "Flanschdicke"}},
        {8, "Doppel-T-Träger", {"Steghöhe", "Flanschbreite", "Stegdicke", "Flanschdicke"}},
        {9, "Winkel", {"Schenkelbreite", "Schenkeldicke", nullptr, nullptr}},
    }};
    return liste;
}

const std::array<TAnordnung, 3>& AnordnungsListe() {
    static const std::array<TAnordnung, 3> liste{{
        {0, "liegend"},
        {1, "stehend"},
        {2, "geschachtelt"},
    }};
    return liste;
}

namespace {

template <class Liste> int nummerAusText(const Liste& liste, const QString& text) {
    for (const auto& eintrag : liste)
        if (text == QString::fromUtf8(eintrag.Name))
            return eintrag.Nr;
    return -1;
}

} // namespace

int ProfilNrAusText(const QString& text) {
    return nummerAusText(ProfilListe(), text);
}

int AnordnungNrAusText(const QString& text) {
    return nummerAusText(AnordnungsListe(), text);
}

int PflichtAbmessungen(int profilNr) {
    if (profilNr < 1 || profilNr > AnzahlProfile)
        return 4;
    int n = 0;
    for (const char* abmessung : ProfilListe()[profilNr - 1].Abmessungen)
        n += abmessung != nullptr;
    return n;
}

} // namespace kavozr
