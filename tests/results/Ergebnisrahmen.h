#pragma once

// A job prepared from order entries and placed on a result frame without widgets, with German
// number formats. Plans are built by hand from bar patterns.

#include "engine/Auftrag.h"
#include "engine/Bearbeitung.h"
#include "results/Ergebnisanzeige.h"
#include "results/Laufsteuerung.h"

#include <QLocale>

#include <initializer_list>
#include <ostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Readable QString values in test failures.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace kavozr::test {

struct Lager {
    long double laenge;
    int32_t anzahl;
};

struct Fertig {
    long double laenge;
    int32_t anzahl;
    std::string id;
    long double winkel1 = 0, winkel2 = 0;
};

// Saw -60..60 degrees, round bar 40 mm, trim cut 5, kerf 3, clamping remnant 4.5 (mm).
inline std::unique_ptr<TAuftrag> Auftrag(std::initializer_list<Lager> lager,
                                         const std::vector<Fertig>& fertig, bool gehrung = false) {
    auto a = std::make_unique<TAuftrag>();
    a->ber_Einheit = "mm";
    a->ber_abez = "Auftrag 1";
    a->profil_nr = Profilart::Rundstahl;
    a->ber_defaultanordnung = Anordnungscode::Liegend;
    a->abm[1] = 40;
    a->ber_asl = 5;
    a->ber_skb = 3;
    a->ber_rsl = 4.5L;
    a->ber_waisttostock = 500;
    a->ber_simpleschnittzeit = 30;
    a->ber_usegehrung = gehrung;
    a->masch_minwinkel = -60;
    a->masch_maxwinkel = 60;
    a->cntfixorigins = 1;
    for (const Lager& l : lager) {
        TLagerLaenge eintrag;
        eintrag.laenge = l.laenge;
        eintrag.anzahl = l.anzahl;
        a->source_hsl.push_back(eintrag);
    }
    for (const Fertig& f : fertig) {
        Tfixlaenge eintrag;
        eintrag.laenge = f.laenge;
        eintrag.anzahl = f.anzahl;
        eintrag.id = f.id;
        eintrag.winkel1 = f.winkel1;
        eintrag.winkel2 = f.winkel2;
        a->source_fixl[1].push_back(eintrag);
    }
    return a;
}

// A bar pattern: bars cut alike on stock length hl, pieces per finished length (index, count).
inline std::unique_ptr<TStab> Stab(TAuftrag& a, int hl, int32_t bars,
                                   std::initializer_list<std::pair<int, int32_t>> teile) {
    auto stab = std::make_unique<TStab>(&a, hl, a.prodlaenge[hl]);
    stab->hl_maxanz = bars;
    for (const auto& [j, anzahl] : teile)
        stab->AddFixLToStabMulti(j, anzahl, true);
    return stab;
}

// A bar pattern as test tables write it: stock length hl, bars, pieces per finished length.
struct Muster {
    int hl;
    int32_t stangen;
    std::vector<std::pair<int, int32_t>> teile;
};

inline TStabListe Staebe(TAuftrag& a, const std::vector<Muster>& muster) {
    TStabListe liste;
    for (const Muster& m : muster) {
        auto stab = Stab(a, m.hl, m.stangen, {});
        for (const auto& [j, anzahl] : m.teile)
            stab->AddFixLToStabMulti(j, anzahl, true);
        liste.push_back(std::move(stab));
    }
    return liste;
}

template <class... S> TStabListe Liste(S... staebe) {
    TStabListe liste;
    (liste.push_back(std::move(staebe)), ...);
    return liste;
}

struct Ergebnisrahmen {
    explicit Ergebnisrahmen(std::unique_ptr<TAuftrag> job) : a(std::move(job)) {
        lauf.InitData(a.get(), true);
        lauf.FillKBisBox(false);
        anzeige.init_grid_texts();
        anzeige.Summieren();
    }

    // Shows a plan of bar patterns and candidate patterns.
    void Zeige(TStabListe staebe, TStabListe kandidaten = {}) {
        TBearbeitung plan(a.get());
        plan.Staebe = std::move(staebe);
        plan.hl_opt = std::move(kandidaten);
        anzeige.ShowPlan(plan);
    }

    // Cells of a G_V row from column 0 on.
    QStringList Zeile(int zeile) const {
        QStringList texte;
        for (int s = 0; s < anzeige.G_V.Spalten(); ++s)
            texte << anzeige.G_V.Zelle(s, zeile);
        return texte;
    }

    std::unique_ptr<TAuftrag> a;
    TLaufsteuerung lauf;
    TErgebnisanzeige anzeige{lauf, QLocale(QLocale::German)};
};

} // namespace kavozr::test
