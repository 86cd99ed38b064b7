/*
 * Holds the tables of profiles and arrangements with the lookups by name and by number. Each table
 * is built on its first use and lives until the program ends, so references and entry pointers
 * handed out stay valid.
 */
#include "order/Profilliste.h"

#include "base/Texte.h"

namespace kavozr {

const std::array<TProfil, AnzahlProfile>& ProfilListe() {
    // Rows must stay in number order without gaps, because ProfilEintrag finds a profile by its
    // position, number minus 1.
    static const std::array<TProfil, AnzahlProfile> liste{{
        {Profilart::Rundstahl, N_("Rundstahl"), {N_("Durchmesser"), nullptr, nullptr, nullptr}},
        {Profilart::Vierkantstahl,
         N_("Vierkantstahl"),
         {N_("Höhe"), N_("Breite"), nullptr, nullptr}},
        {Profilart::Rundrohr,
         N_("Rundrohr"),
         {N_("Durchmesser"), N_("Wandstärke"), nullptr, nullptr}},
        {Profilart::Vierkantrohr,
         N_("Vierkantrohr"),
         {N_("Höhe"), N_("Breite"), N_("Wandstärke"), nullptr}},
        {Profilart::Sechskant, N_("Sechskant"), {N_("Schlüsselweite"), nullptr, nullptr, nullptr}},
        {Profilart::Sechskantrohr,
         N_("Sechskantrohr"),
         {N_("Schlüsselweite"), N_("Wandstärke"), nullptr, nullptr}},
        {Profilart::UProfil,
         N_("U-Profil"),
         {N_("Profilhöhe"), N_("Flanschbreite"), N_("Stegdicke"), N_("Flanschdicke")}},
        {Profilart::DoppelTTraeger,
         N_("Doppel-T-Träger"),
         {N_("Steghöhe"), N_("Flanschbreite"), N_("Stegdicke"), N_("Flanschdicke")}},
        {Profilart::Winkel,
         N_("Winkel"),
         {N_("Schenkelbreite"), N_("Schenkeldicke"), nullptr, nullptr}},
    }};
    return liste;
}

const std::array<TAnordnung, 3>& AnordnungsListe() {
    static const std::array<TAnordnung, 3> liste{{
        {Anordnung::Liegend, N_("liegend")},
        {Anordnung::Stehend, N_("stehend")},
        {Anordnung::Geschachtelt, N_("geschachtelt")},
    }};
    return liste;
}

namespace {

// The comparison is exact, including case and spaces. No match gives -1 because 0 is already the
// number of "liegend".
template <class Liste> int nummerAusText(const Liste& liste, const QString& text) {
    for (const auto& eintrag : liste)
        if (text == QString::fromUtf8(eintrag.Name))
            return Nummer(eintrag.Nr);
    return -1;
}

} // namespace

int ProfilNrAusText(const QString& text) {
    return nummerAusText(ProfilListe(), text);
}

int AnordnungNrAusText(const QString& text) {
    return nummerAusText(AnordnungsListe(), text);
}

const TProfil* ProfilEintrag(Profilart profil) {
    const int nummer = Nummer(profil);
    // The range test guards the array access: 9 reads index 8, while 0 and 10 give nullptr.
    return nummer >= 1 && nummer <= AnzahlProfile ? &ProfilListe()[nummer - 1] : nullptr;
}

int PflichtAbmessungen(Profilart profil) {
    const TProfil* eintrag = ProfilEintrag(profil);
    if (!eintrag)
        return 4;
    int n = 0;
    // Each label adds 1, so Rundrohr yields 2. The count equals the leading dimensions only while
    // the nullptr entries come last in a row.
    for (const char* abmessung : eintrag->Abmessungen)
        n += abmessung != nullptr;
    return n;
}

} // namespace kavozr
