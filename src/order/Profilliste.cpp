#include "order/Profilliste.h"

#include "base/Texte.h"

namespace kavozr {

const std::array<TProfil, AnzahlProfile>& ProfilListe() {
    static const std::array<TProfil, AnzahlProfile> liste{{
        {1, N_("Rundstahl"), {N_("Durchmesser"), nullptr, nullptr, nullptr}},
        {2, N_("Vierkantstahl"), {N_("Höhe"), N_("Breite"), nullptr, nullptr}},
        {3, N_("Rundrohr"), {N_("Durchmesser"), N_("Wandstärke"), nullptr, nullptr}},
        {4, N_("Vierkantrohr"), {N_("Höhe"), N_("Breite"), N_("Wandstärke"), nullptr}},
        {5, N_("Sechskant"), {N_("Schlüsselweite"), nullptr, nullptr, nullptr}},
        {6, N_("Sechskantrohr"), {N_("Schlüsselweite"), N_("Wandstärke"), nullptr, nullptr}},
        {7,
         N_("U-Profil"),
         {N_("Profilhöhe"), N_("Flanschbreite"), N_("Stegdicke"), N_("Flanschdicke")}},
        {8,
         N_("Doppel-T-Träger"),
         {N_("Steghöhe"), N_("Flanschbreite"), N_("Stegdicke"), N_("Flanschdicke")}},
        {9, N_("Winkel"), {N_("Schenkelbreite"), N_("Schenkeldicke"), nullptr, nullptr}},
    }};
    return liste;
}

const std::array<TAnordnung, 3>& AnordnungsListe() {
    static const std::array<TAnordnung, 3> liste{{
        {0, N_("liegend")},
        {1, N_("stehend")},
        {2, N_("geschachtelt")},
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
