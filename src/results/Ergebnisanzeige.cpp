#include "results/Ergebnisanzeige.h"

#include "base/Hundertstel.h"
#include "base/Rundung.h"
#include "base/Texte.h"
#include "lpstage/Untergrenze.h"
#include "results/Kennzahlen.h"
#include "results/Nichterfuellung.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numeric>
#include <vector>

namespace kavozr {

namespace {

const QString X = QStringLiteral("X");

QString tr_(const char* text) {
    return QString::fromUtf8(_(text));
}

QString ganzzahl(int64_t wert) {
    return QString::number(wert);
}

QString leerBeiNull(int32_t wert) {
    return wert == 0 ? QString() : QString::number(wert);
}

} // namespace

QString FormatDuration(int t) {
    const int minuten = t / 60;
    const int s = minuten > 10 ? 0 : t % 60;
    const int mi = minuten % 60;
    const int h = t / 3600;
    QString text = h != 0 ? QString::number(h) + QLatin1Char('h') : QString();
    if (mi > 0)
        text += QLatin1Char(' ') + QString::number(mi) + tr_("min") + QLatin1Char(' ');
    if (s > 0)
        text += QLatin1Char(' ') + QString::number(s) + tr_("s") + QLatin1Char(' ');
    return text;
}

const Tfixlaenge* Auftragseintrag(const TAuftrag& job, int j) {
    const int gruppe = job.fixorigin[j];
    const int idx = job.fixorigin_idx[j];
    if (gruppe < 1 || gruppe > 3 || idx < 0 ||
        idx >= static_cast<int>(job.source_fixl[gruppe].size()))
        return nullptr;
    return &job.source_fixl[gruppe][idx];
}

TErgebnisanzeige::TErgebnisanzeige(TLaufsteuerung& lauf, const QLocale& locale)
    : lauf(lauf), zahlen(locale) {}

int32_t TErgebnisanzeige::Anzahl(const TZellraster& raster, int spalte, int zeile) const {
    return zahlen.GanzzahlOder(raster.Zelle(spalte, zeile), 0);
}

long double TErgebnisanzeige::Zahl(const TZellraster& raster, int spalte, int zeile) const {
    return zahlen.ZahlOder(raster.Zelle(spalte, zeile), 0);
}

int TErgebnisanzeige::AnzProdl() const {
    return GetAuftrag() ? GetAuftrag()->anzprodl : 0;
}

int TErgebnisanzeige::AnzFixl() const {
    return GetAuftrag() ? GetAuftrag()->anzfixl : 0;
}

bool TErgebnisanzeige::FaecherWieFixlaengen() const {
    return lauf.cb_ablageplaetze.ItemIndex == AnzFixl() - 1;
}

void TErgebnisanzeige::UpdateDisplayBewertung(TAuftrag* a) {
    if (GetAuftrag() && (!a || a != GetAuftrag()))
        return;
    init_grid_texts();
    G_V.SetzeZeilen(2);
    G_V.LeereZeile(1);
    G_S.LeereZeile(0, 1);
    G_S.LeereZeile(1, 1);
    if (const TAuftrag* job = GetAuftrag(); job && job->bdisplay) {
        for (const auto& stab : job->bdisplay->Staebe)
            SchreibeStabzeile(*stab, false);
        for (const auto& stab : job->bdisplay->hl_opt)
            SchreibeStabzeile(*stab, true);
    }
    if (FaecherWieFixlaengen())
        SortiereNachEingabe();
    emit G_VNeuAufgebaut();
    Summieren();
    emit PlanGezeigt();
}

void TErgebnisanzeige::ShowPlan(const TBearbeitung& b) {
    // CreateCopy computes the copy's totals; the copy is complete before the old plan goes,
    // so b may be the displayed plan itself.
    b.a->bdisplay = TBearbeitung::CreateCopy(b, true, true);
    UpdateDisplayBewertung(b.a);
}

int TErgebnisanzeige::ZeileAnhaengen() {
    int zeile = 1;
    if (G_V.Zeilen() != 2 || !G_V.Zelle(0, 1).isEmpty()) {
        zeile = G_V.Zeilen();
        G_V.SetzeZeilen(zeile + 1);
    }
    G_V.SetzeZelle(0, zeile, QString::number(zeile));
    return zeile;
}

void TErgebnisanzeige::SchreibeStabzeile(const TStab& stab, bool kandidat) {
    const int zeile = ZeileAnhaengen();
    for (int i = 1; i <= AnzProdl(); ++i)
        G_V.SetzeZelle(i, zeile, X);
    G_V.SetzeZelle(stab.hl_idx, zeile, kandidat ? QString() : QString::number(stab.hl_maxanz));
    G_V.SetzeZelle(SpalteMaxLL(), zeile, QString::number(stab.hl_maxanz));
    G_V.SetzeZelle(SpalteRest(), zeile, zahlen.Kurz(InMillimeter(stab.hl_rest)));
    for (int j = 1; j <= AnzFixl(); ++j)
        G_V.SetzeZelle(SpalteFixl(j), zeile, leerBeiNull(stab.fl_anz[j]));
}

void TErgebnisanzeige::init_grid_texts() {
    // A job prepared anew may have other lengths, group names or miter cuts than the grid
    // shows, even with as many columns.
    Init_Grid_Width();
    G_V.SetzeZelle(0, 0, tr_("Nr."));
    for (int i = 1; i <= AnzProdl(); ++i)
        G_V.SetzeZelle(i, 0,
                       tr_("LL ") + zahlen.Kurz(InMillimeter(GetAuftrag()->prodOrglaenge[i])));
    G_V.SetzeZelle(SpalteMaxLL(), 0, tr_("Max LL"));
    G_V.SetzeZelle(SpalteRest(), 0, tr_("Rest/LL"));
    G_S.SetzeZelle(0, 0, tr_("Verplant"));
    G_S.SetzeZelle(0, 1, tr_("Rest"));

    const bool experte = lauf.cb_experte;
    G_VEditierbar = experte;
    lauf.Btn_RestVisible = experte;
    lauf.OptBtnVisible = experte;
    lauf.Btn_KombCaption = experte ? tr_("Neustart") : tr_("Optimierung starten");
    CheckRestBtn();
}

void TErgebnisanzeige::Init_Grid_Width() {
    const TAuftrag* job = GetAuftrag();
    const int spalten = SpalteRest() + 1;
    for (TZellraster* raster : {&G_V, &G_S}) {
        raster->SetzeSpalten(spalten);
        raster->SetzeSpaltenbreite(0, 50);
        for (int i = 1; i <= AnzProdl(); ++i)
            raster->SetzeSpaltenbreite(i, 60);
        raster->SetzeSpaltenbreite(SpalteMaxLL(), 64);
        for (int j = 1; j <= AnzFixl(); ++j)
            raster->SetzeSpaltenbreite(SpalteFixl(j), 50);
        raster->SetzeSpaltenbreite(SpalteRest(), 64);
    }
    G_S.SetzeZeilen(2);
    for (int j = 1; j <= AnzFixl(); ++j) {
        QString kopf = zahlen.Kurz(InMillimeter(job->fixOrglaengen[j]));
        if (job->cntfixorigins > 1) {
            const std::string* bez[] = {&job->fixbez1, &job->fixbez2, &job->fixbez3};
            const int gruppe = job->fixorigin[j];
            if (gruppe >= 1 && gruppe <= 3)
                kopf += QLatin1Char(' ') + QString::fromStdString(*bez[gruppe - 1]);
        }
        G_V.SetzeZelle(SpalteFixl(j), 0, kopf);
    }
    G_V.Kopfzeilenhoehe = job && job->ber_usegehrung ? 2 * G_V.Zeilenhoehe : G_V.Zeilenhoehe;
    emit G_VNeuAufgebaut();
}

std::pair<QString, QString> TErgebnisanzeige::Gehrungskopf(int j) const {
    const Tfixlaenge* fl = Auftragseintrag(*GetAuftrag(), j);
    if (!fl)
        return {G_V.Zelle(SpalteFixl(j), 0), QString()};
    if (!fl->bez1.empty())
        return {QString::fromStdString(fl->bez1), QString::fromStdString(fl->bez2)};
    return {G_V.Zelle(SpalteFixl(j), 0),
            zahlen.Kurz(fl->winkel1) + QStringLiteral("   ") + zahlen.Kurz(fl->winkel2)};
}

void TErgebnisanzeige::Summieren() {
    TAuftrag* job = GetAuftrag();
    const int n = AnzProdl();
    const int m = AnzFixl();
    if (!job) {
        for (QString* label : {&L_HLSumme, &L_FIXLSumme, &L_LagerRest, &L_Maschrest, &L_Rest,
                               &L_AnzSchnitte, &L_EstTime, &L_Ausbeute, &L_Schrott, &L_Reste,
                               &L_Lagerverbrauch})
            label->clear();
        LDauerVisible = false;
        emit Neuberechnet();
        return;
    }

    const long double RSL = InHundertstel(job->ber_rsl);
    const long double ASL = InHundertstel(job->ber_asl);
    const long double KT = InHundertstel(job->ber_skb + job->ber_toleranz);
    const long double T =
        job->ber_simpleschnittzeit != 0 ? job->ber_simpleschnittzeit : job->calcerg_schnittzeit;
    std::vector<int64_t> staebe(n + 1, 0), teile(m + 1, 0);
    int64_t HL = 0, schnitte = 0;
    long double REST = 0, LR = 0, MR = 0, flaeche = 0;
    // Cuts, lengths and figures follow the grid, so that they follow an expert's edits too.
    TBearbeitung rasterplan(job);
    for (int zeile = 1; zeile < G_V.Zeilen(); ++zeile) {
        int64_t c = 0;
        int k = 0;
        for (int i = 1; i <= n; ++i) {
            const int64_t anzahl = Anzahl(G_V, i, zeile);
            HL += anzahl * job->prodOrglaenge[i];
            staebe[i] += anzahl;
            c += anzahl;
            if (anzahl != 0)
                k = i;
        }
        if (c == 0)
            continue;
        auto stab = std::make_unique<TStab>(Zeilenstab(zeile, k));
        stab->hl_maxanz = static_cast<int32_t>(c);
        schnitte += c * stab->fl_sawcnt;
        rasterplan.Staebe.push_back(std::move(stab));
        for (int j = 1; j <= m; ++j)
            flaeche += static_cast<long double>(c * Anzahl(G_V, SpalteFixl(j), zeile)) *
                       job->fixLaengenAusFlaeche[j];
        const long double r = RundeHalbGerade(InHundertstel(Zahl(G_V, SpalteRest(), zeile)));
        REST += c * r;
        if (GehtInsLager(*job, r)) {
            LR += c * (r + RSL);
            MR += c * (ASL + KT);
        } else {
            MR += c * (RSL + ASL + KT);
        }
        for (int j = 1; j <= m; ++j)
            teile[j] += c * Anzahl(G_V, SpalteFixl(j), zeile);
    }
    for (int j = 1; j <= m; ++j)
        MR += teile[j] * KT;
    int64_t FL = 0;
    if (job->bdisplay) {
        L_AnzSchnitte = QString::number(schnitte);
        L_EstTime = FormatDuration(TruncInt(schnitte * T));
        FL = static_cast<int64_t>(RundeHalbGerade(flaeche));
    } else {
        L_AnzSchnitte.clear();
        L_EstTime.clear();
    }
    REST = InMillimeter(REST);
    MR = InMillimeter(MR);
    LR = InMillimeter(LR);
    const long double EF = std::max(0.0L, RundeHalbGerade(InMillimeter(HL - FL) - MR - LR));

    for (int i = 1; i <= n; ++i) {
        G_S.SetzeZelle(i, 0, ganzzahl(staebe[i]));
        G_S.SetzeZelle(i, 1, ganzzahl(job->prodORGanzahlen[i] - staebe[i]));
    }
    for (int j = 1; j <= m; ++j) {
        G_S.SetzeZelle(SpalteFixl(j), 0, ganzzahl(teile[j]));
        G_S.SetzeZelle(SpalteFixl(j), 1, ganzzahl(job->fixORGanzahlen[j] - teile[j]));
    }
    G_S.SetzeZelle(SpalteRest(), 0, zahlen.Kurz(REST));

    job->g_sumhl = InMillimeter(HL);
    job->g_sumfl = InMillimeter(FL);
    job->g_brest = EF;
    job->g_maschrest = MR;
    job->g_restlager = LR;

    const auto laenge = [&](long double wert) { return Laengentext(*job, wert); };
    L_HLSumme = laenge(InMillimeter(HL));
    L_FIXLSumme = laenge(InMillimeter(FL));
    L_Rest = laenge(EF);
    L_Maschrest = laenge(MR);
    L_LagerRest = laenge(LR);
    ZeigeUntergrenze(*job);
    ZeigeKennzahlen(*job, rasterplan);

    LDauerVisible = !L_EstTime.isEmpty();
    CheckRestBtn();
    emit Neuberechnet();
}

QString TErgebnisanzeige::Laengentext(const TAuftrag& job, long double millimeter) const {
    const bool mm = job.ber_Einheit == "mm";
    return zahlen.MitTausendern(millimeter / (mm ? 1000 : 1)) + QLatin1Char(' ') +
           (mm ? tr_("m") : tr_("in."));
}

void TErgebnisanzeige::ZeigeUntergrenze(const TAuftrag& job) {
    L_Untergrenze.clear();
    L_Abstand.clear();
    if (job.untergrenze < 0 || !job.bdisplay || !job.bdisplay->tot_komplett ||
        StabPasstNicht(*this))
        return;
    const TBearbeitung& plan = *job.bdisplay;
    const long double grenze = UntergrenzeLagerlaenge(job);
    // With one stock length the bound is a number of bars. Otherwise it is shown, like the
    // consumption beside it, in stock length.
    if (job.anzprodl == 1 && job.prodlaenge[1] > 0) {
        const auto staebe =
            static_cast<int64_t>(std::ceil(job.untergrenze / job.prodlaenge[1] - 1e-9L));
        L_Untergrenze = QString::number(staebe) + QLatin1Char(' ') + tr_("Stäbe");
        L_Abstand = QString::number(plan.tot_hl - staebe) + QLatin1Char(' ') + tr_("Stäbe");
    } else {
        L_Untergrenze = Laengentext(job, InMillimeter(grenze));
        L_Abstand = Laengentext(job, std::max(0.0L, job.g_sumhl - InMillimeter(grenze)));
    }
    if (IstBewiesenOptimal(job, plan, grenze))
        L_Abstand = tr_("optimal");
}

void TErgebnisanzeige::ZeigeKennzahlen(const TAuftrag& job, TBearbeitung& rasterplan) {
    for (QString* label : {&L_Ausbeute, &L_Schrott, &L_Reste, &L_Lagerverbrauch})
        label->clear();
    if (!job.bdisplay)
        return;
    rasterplan.FillSummen();
    const TKennzahlen k = Kennzahlen(rasterplan);
    const auto stueck = [&](int64_t anzahl, long double summe) {
        return QString::number(anzahl) + QLatin1Char(' ') + tr_("Stk.") +
               QStringLiteral(" / ") + Laengentext(job, InMillimeter(summe));
    };
    L_Ausbeute = zahlen.MitTausendern(k.ausbeute) + QStringLiteral(" %");
    L_Schrott = Laengentext(job, InMillimeter(k.schrott));
    L_Reste = stueck(k.resteAnzahl, k.resteSumme);
    QStringList zeilen;
    for (const TLagerverbrauch& l : k.lager)
        zeilen << tr_("LL ") + zahlen.Kurz(InMillimeter(l.laenge)) + QStringLiteral(": ") +
                      stueck(l.anzahl, l.summe);
    L_Lagerverbrauch = zeilen.join(QLatin1Char('\n'));
}

void TErgebnisanzeige::CheckRestBtn() {
    if (!GetAuftrag())
        return;
    bool fehlt = false, ueber = false, verplant = false;
    for (int i = 1; i <= AnzFixl(); ++i) {
        const int rest = Anzahl(G_S, SpalteFixl(i), 1);
        fehlt = fehlt || rest > 0;
        ueber = ueber || rest < 0;
        verplant = verplant || Anzahl(G_S, SpalteFixl(i), 0) > 0;
    }
    // A plan that leaves pieces missing is told even when it plans none at all; one with a
    // bar that cannot be cut is not fulfilled, whatever its counts.
    const bool planDa = verplant || GetAuftrag()->bdisplay;
    std::optional<EMeldung> grund = StabPasstNicht(*this);
    const bool unschneidbar = grund.has_value();
    L_AuftragNichtErfuelltVisible = unschneidbar || ((fehlt || ueber) && planDa);
    if (L_AuftragNichtErfuelltVisible)
        L_AuftragNichtErfuelltCaption = unschneidbar || fehlt ? tr_("Auftrag nicht erfüllt!")
                                                              : tr_("Auftrag überliefert!");
    if (!unschneidbar && fehlt && planDa)
        grund = AuftragNichtErfuellt(*this);
    L_GrundCaption = grund ? QString::fromStdString(grund->Anhang()).trimmed() : QString();
}

void TErgebnisanzeige::LadeBewertung(TBearbeitung& b) const {
    TAuftrag* job = b.a;
    b.ClearHLOpt();
    b.ClearStaebe();
    for (int zeile = 1; zeile < G_V.Zeilen(); ++zeile) {
        const auto [k, anzahl] = Stabanzahl(zeile);
        // A row that is no bar row, or that asks for a negative number of bars, is skipped.
        if (anzahl <= 0)
            continue;
        auto stab = std::make_unique<TStab>(job, k, job->prodlaenge[k]);
        stab->hl_maxanz = anzahl;
        for (int j = 1; j <= job->anzfixl; ++j)
            if (const int32_t teile = Anzahl(G_V, SpalteFixl(j), zeile); teile > 0)
                stab->AddFixLToStabMulti(j, teile, false);
        b.Staebe.push_back(std::move(stab));
    }
}

bool TErgebnisanzeige::EintraegeDa(int zeile) const {
    for (int j = 1; j <= AnzFixl(); ++j)
        if (Anzahl(G_V, SpalteFixl(j), zeile) > 0 && !Auftragseintrag(*GetAuftrag(), j))
            return false;
    return true;
}

std::optional<TStab> TErgebnisanzeige::Stabmuster(int zeile) const {
    if (!GetAuftrag() || zeile < 1 || zeile >= G_V.Zeilen())
        return std::nullopt;
    const auto [k, anzahl] = Stabanzahl(zeile);
    if (anzahl <= 0 || !EintraegeDa(zeile))
        return std::nullopt;
    TStab stab = Zeilenstab(zeile, k);
    stab.hl_maxanz = anzahl;
    return stab;
}

std::pair<int, int32_t> TErgebnisanzeige::Stabanzahl(int zeile) const {
    std::pair<int, int32_t> stab{0, 0};
    for (int i = 1; i <= AnzProdl(); ++i)
        if (const int32_t c = Anzahl(G_V, i, zeile); c != 0)
            stab = {i, c};
    return stab;
}

void TErgebnisanzeige::RecalcRowRest(int r) {
    int k = 0;
    for (int i = 1; i <= AnzProdl(); ++i)
        if (G_V.Zelle(i, r) != X)
            k = i;
    if (k == 0)
        return;
    G_V.SetzeZelle(SpalteRest(), r, zahlen.Kurz(InMillimeter(Zeilenstab(r, k).hl_rest)));
}

TStab TErgebnisanzeige::Zeilenstab(int zeile, int k) const {
    TAuftrag* job = GetAuftrag();
    TStab stab(job, k, job->prodlaenge[k]);
    for (int j = 1; j <= AnzFixl(); ++j)
        if (const int32_t teile = Anzahl(G_V, SpalteFixl(j), zeile); teile > 0)
            stab.AddFixLToStabMulti(j, teile, true);
    return stab;
}

void TErgebnisanzeige::SortRowsByRest() {
    SortiereNachEingabe();
    emit G_VNeuAufgebaut();
}

void TErgebnisanzeige::SortiereNachEingabe() {
    const int daten = G_V.Zeilen() - 1;
    if (daten <= 1)
        return;
    const int n = AnzProdl();
    struct Schluessel {
        bool stabzeile;
        int64_t rest;
    };
    std::vector<Schluessel> schluessel(daten);
    for (int z = 0; z < daten; ++z) {
        bool stabzeile = false;
        for (int i = 1; i <= n; ++i) {
            const QString& text = G_V.Zelle(i, z + 1);
            stabzeile = stabzeile || (!text.isEmpty() && text != QLatin1String("0") && text != X);
        }
        const long double rest = Zahl(G_V, SpalteRest(), z + 1);
        schluessel[z] = {stabzeile, static_cast<int64_t>(RundeHalbGerade(InHundertstel(rest)))};
    }
    std::vector<int> reihenfolge(daten);
    std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(), [&](int x, int y) {
        if (schluessel[x].stabzeile != schluessel[y].stabzeile)
            return schluessel[x].stabzeile;
        return schluessel[x].rest < schluessel[y].rest;
    });
    G_V.OrdneZeilen(1, reihenfolge);
}

bool TErgebnisanzeige::G_VSelectCell(int spalte, int zeile) {
    const bool waehlbar = G_V.Zelle(spalte, zeile) != X;
    SortiereWennBearbeitet();
    return waehlbar;
}

void TErgebnisanzeige::G_VSetEditText(int spalte, int zeile, const QString& Value) {
    if (!G_VEditierbar || spalte < 1 || zeile < 1 || G_V.Zelle(spalte, zeile) == X)
        return;
    G_V.SetzeZelle(spalte, zeile, Value);
    mustsort = true;
    RecalcRowRest(zeile);
    Summieren();
    emit ZelleBearbeitet(spalte, zeile);
}

void TErgebnisanzeige::SetzeG_V(const TZellraster& raster, bool sortieren) {
    G_V = raster;
    mustsort = sortieren;
    emit G_VNeuAufgebaut();
    Summieren();
}

void TErgebnisanzeige::G_VEnterGedrueckt() {
    SortiereWennBearbeitet();
}

void TErgebnisanzeige::SortiereWennBearbeitet() {
    if (mustsort && FaecherWieFixlaengen()) {
        mustsort = false;
        SortRowsByRest();
        emit NachBearbeitungSortiert();
    }
}

std::string TErgebnisanzeige::G_VDblClick(int zeile) const {
    const TStab* stab = G_VStab(zeile);
    return stab ? stab->fl_sawanw : std::string();
}

const TStab* TErgebnisanzeige::G_VStab(int zeile) const {
    const TAuftrag* job = GetAuftrag();
    if (!job || !job->bdisplay || zeile < 1)
        return nullptr;
    const int idx = Anzahl(G_V, 0, zeile) - 1;
    const auto& staebe = job->bdisplay->Staebe;
    if (idx < 0 || idx >= static_cast<int>(staebe.size()))
        return nullptr;
    return staebe[idx].get();
}

std::optional<TStab> TErgebnisanzeige::Zeilenmuster(int zeile) const {
    if (!GetAuftrag() || zeile < 1 || zeile >= G_V.Zeilen())
        return std::nullopt;
    int k = 0;
    for (int i = 1; i <= AnzProdl(); ++i)
        if (G_V.Zelle(i, zeile) != X)
            k = i;
    if (k == 0 || !EintraegeDa(zeile))
        return std::nullopt;
    TStab stab = Zeilenstab(zeile, k);
    stab.hl_maxanz = Anzahl(G_V, k, zeile);
    stab.BerechneOptimalRest();
    if (stab.fl_saworder.empty())
        return std::nullopt;
    return stab;
}

} // namespace kavozr
