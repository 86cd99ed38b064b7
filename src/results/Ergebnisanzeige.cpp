/*
 * Shows the displayed job's plan as the two grids, the information texts and the fulfilment state,
 * and applies the expert's edits to it. The member plan is the shared state: an edit goes into its
 * rows and not into the job's bdisplay, then ZeichneZeilen redraws G_V and Summieren recounts
 * totals, bound and fulfilment. UpdateDisplayBewertung reads the rows from bdisplay again and so
 * drops the edits. After an edit only mustsort is set; the rows are sorted when the next cell is
 * selected or Enter is pressed, so that the edited row does not jump away at once.
 */
#include "results/Ergebnisanzeige.h"

#include "base/Hundertstel.h"
#include "base/Texte.h"
#include "lpstage/Untergrenze.h"
#include "results/Nichterfuellung.h"
#include "results/Planraster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kavozr {

namespace {

QString tr_(const char* text) {
    return QString::fromUtf8(_(text));
}

} // namespace

QString Erfuellungstext(TErfuellung erfuellung) {
    switch (erfuellung) {
    case TErfuellung::NichtErfuellt:
        return tr_("Auftrag nicht erfüllt!");
    case TErfuellung::Ueberliefert:
        return tr_("Auftrag überliefert!");
    case TErfuellung::Erfuellt:
        break;
    }
    return {};
}

TErgebnisanzeige::TErgebnisanzeige(TLaufsteuerung& lauf, const QLocale& locale)
    : lauf(lauf), zahlen(locale) {}

int TErgebnisanzeige::AnzProdl() const {
    return GetAuftrag() ? GetAuftrag()->anzprodl : 0;
}

int TErgebnisanzeige::AnzFixl() const {
    return GetAuftrag() ? GetAuftrag()->anzfixl : 0;
}

// The item index counts from 0, so four finished lengths match index 3. Without a job the
// comparison is with -1.
bool TErgebnisanzeige::FaecherWieFixlaengen() const {
    return lauf.cb_ablageplaetze.ItemIndex == AnzFixl() - 1;
}

// Grid row 1 is plan row 0, as row 0 is the header. It is null without a job too, so a caller that
// got a row may use GetAuftrag() unchecked. The pointer goes stale once plan is replaced or
// sorted.
const TPlanzeile* TErgebnisanzeige::Planzeile(int zeile) const {
    if (!GetAuftrag() || zeile < 1 || zeile > static_cast<int>(plan.Zeilen().size()))
        return nullptr;
    return &plan.Zeilen()[zeile - 1];
}

int32_t TErgebnisanzeige::Nummer(int zeile) const {
    const TPlanzeile* z = Planzeile(zeile);
    return z ? z->nummer : 0;
}

void TErgebnisanzeige::UpdateDisplayBewertung(TAuftrag* a) {
    // With a job displayed, another job or null changes nothing. With none displayed, the call
    // goes on and empties the grids.
    if (GetAuftrag() && (!a || a != GetAuftrag()))
        return;
    const TAuftrag* job = GetAuftrag();
    plan = job && job->bdisplay ? TErgebnisplan(*job->bdisplay) : TErgebnisplan();
    if (FaecherWieFixlaengen())
        plan.SortiereNachRest();
    init_grid_texts();
    // Must follow init_grid_texts, whose CheckRestBtn still works on the totals of the plan
    // before; Summieren recounts them and decides the fulfilment again.
    Summieren();
    emit PlanGezeigt();
}

void TErgebnisanzeige::ShowPlan(const TBearbeitung& b) {
    // CreateCopy computes the copy's totals; the copy is complete before the old plan goes,
    // so b may be the displayed plan itself.
    b.a->bdisplay = TBearbeitung::CreateCopy(b, true, true);
    UpdateDisplayBewertung(b.a);
}

void TErgebnisanzeige::init_grid_texts() {
    // A job prepared anew may have other lengths, group names or miter cuts than the grid
    // shows, even with as many columns.
    Init_Grid_Width();
    ZeichneZeilen();
    G_S.SetzeZelle(0, 0, tr_("Verplant"));
    G_S.SetzeZelle(0, 1, tr_("Rest"));
    // G_VSetEditText asks this copy and not the box, so a switch of expert mode takes effect here.
    G_VEditierbar = lauf.cb_experte;
    CheckRestBtn();
}

// Both grids get the same columns, so the sums line up with the patterns. With 2 stock lengths and
// 3 finished lengths, columns 1 and 2 are stock, 3 the maximum, 4 to 6 finished lengths and 7 the
// remnant, 8 columns with column 0.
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
    // Miter cuts need a header of double height for the two lines of Gehrungskopf.
    G_V.Kopfzeilenhoehe = job && job->ber_usegehrung ? 2 * G_V.Zeilenhoehe : G_V.Zeilenhoehe;
    emit G_VNeuAufgebaut();
}

void TErgebnisanzeige::ZeichneZeilen(bool neuAufgebaut) {
    ZeichnePlan(G_V, GetAuftrag(), plan, zahlen);
    if (neuAufgebaut)
        emit G_VNeuAufgebaut();
}

// Needs a displayed job. The entry's own names win; without a first name the normal header stands
// above the two angles. A column whose order entry cannot be found keeps its normal header and an
// empty second line.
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
    summen = job ? Planzahlen(*job, plan) : TPlanzahlen();
    ZeichneSummen(G_S, job, summen, zahlen);
    if (!job) {
        Texte = {};
        Untergrenze.clear();
        Abstand.clear();
        emit Neuberechnet();
        return;
    }
    // The totals go into the job before ZeigeUntergrenze runs, which reads g_sumhl for the
    // distance.
    job->g_sumhl = InMillimeter(summen.verbrauch);
    job->g_sumfl = InMillimeter(summen.fertig);
    job->g_brest = summen.brest;
    job->g_maschrest = summen.maschrest;
    job->g_restlager = summen.lagerrest;
    Texte = Plantexte(*job, summen, zahlen);
    ZeigeUntergrenze(*job);
    CheckRestBtn();
    emit Neuberechnet();
}

void TErgebnisanzeige::ZeigeUntergrenze(const TAuftrag& job) {
    Untergrenze.clear();
    Abstand.clear();
    // A negative bound means there is none. An incomplete plan or one with a bar that cannot be
    // cut gets no comparison either, since it could seem to lie below the bound.
    if (job.untergrenze < 0 || !job.bdisplay || !job.bdisplay->tot_komplett ||
        StabPasstNicht(job, plan, zahlen))
        return;
    const TBearbeitung& bdisplay = *job.bdisplay;
    const long double grenze = UntergrenzeLagerlaenge(job);
    const auto laenge = [&](long double mm) { return Laengentext(job, mm, zahlen); };
    // With one stock length the bound is a number of bars. Otherwise it is shown, like the
    // consumption beside it, in stock length.
    if (job.anzprodl == 1 && job.prodlaenge[1] > 0) {
        // Only whole bars can be used, so the bound is rounded up: 61000 over a stock length of
        // 6000 is 10.17 and gives 11. The small deduction keeps a quotient that rounding left just
        // above 10 from becoming 11.
        const auto staebe =
            static_cast<int64_t>(std::ceil(job.untergrenze / job.prodlaenge[1] - 1e-9L));
        Untergrenze = QString::number(staebe) + QLatin1Char(' ') + tr_("Stäbe");
        Abstand = QString::number(bdisplay.tot_hl - staebe) + QLatin1Char(' ') + tr_("Stäbe");
    } else {
        Untergrenze = laenge(InMillimeter(grenze));
        Abstand = laenge(std::max(0.0L, job.g_sumhl - InMillimeter(grenze)));
    }
    // Comes last because it replaces the distance that either branch has set.
    if (IstBewiesenOptimal(job, bdisplay, grenze))
        Abstand = tr_("optimal");
}

// Compares ordered and planned pieces per finished length. Ordered 10 and 5 but planned 8 and 6
// leaves 2 and -1: one is missing, one is over, and missing wins, so the order counts as not
// fulfilled.
void TErgebnisanzeige::CheckRestBtn() {
    const TAuftrag* job = GetAuftrag();
    if (!job)
        return;
    bool fehlt = false, ueber = false, verplant = false;
    // The totals may still be those of an earlier plan with fewer finished lengths, hence the
    // second limit.
    for (int j = 1; j <= AnzFixl() && j < static_cast<int>(summen.teile.size()); ++j) {
        const int64_t rest = job->fixORGanzahlen[j] - summen.teile[j];
        fehlt = fehlt || rest > 0;
        ueber = ueber || rest < 0;
        verplant = verplant || summen.teile[j] > 0;
    }
    // A plan that leaves pieces missing is told even when it plans none at all; one with a
    // bar that cannot be cut is not fulfilled, whatever its counts.
    const bool planDa = verplant || job->bdisplay;
    std::optional<EMeldung> grund = StabPasstNicht(*job, plan, zahlen);
    const bool unschneidbar = grund.has_value();
    if (!unschneidbar && !((fehlt || ueber) && planDa))
        Erfuellung = TErfuellung::Erfuellt;
    else
        Erfuellung = unschneidbar || fehlt ? TErfuellung::NichtErfuellt : TErfuellung::Ueberliefert;
    // A bar that cannot be cut keeps its own reason even when pieces are missing as well. Surplus
    // alone gives no reason, so Grund stays empty.
    if (!unschneidbar && fehlt && planDa)
        grund = AuftragNichtErfuellt(*job);
    Grund = grund ? QString::fromStdString(grund->Anhang()).trimmed() : QString();
}

std::optional<TStab> TErgebnisanzeige::Stabmuster(int zeile) const {
    const TPlanzeile* z = Planzeile(zeile);
    // The qualifier is needed: inside the class the member of the same name hides the free
    // function.
    return z ? kavozr::Stabmuster(*GetAuftrag(), *z) : std::nullopt;
}

std::optional<TStab> TErgebnisanzeige::Zeilenmuster(int zeile) const {
    const TPlanzeile* z = Planzeile(zeile);
    return z ? kavozr::Zeilenmuster(*GetAuftrag(), *z) : std::nullopt;
}

void TErgebnisanzeige::SortRowsByRest() {
    plan.SortiereNachRest();
    ZeichneZeilen();
}

bool TErgebnisanzeige::G_VSelectCell(int spalte, int zeile) {
    // Read before the sort, which may put another row at this position. The sort that is due runs
    // even when the cell is refused.
    const bool waehlbar = G_V.Zelle(spalte, zeile) != QLatin1String("X");
    SortiereWennBearbeitet();
    return waehlbar;
}

// An edit that is not allowed is ignored and returns nothing, just like an applied one; only a
// text that is no valid count returns a message. Among the stock columns a row takes a count in
// that of its own stock length alone.
std::optional<EMeldung> TErgebnisanzeige::G_VSetEditText(int spalte, int zeile,
                                                         const QString& Value) {
    const TPlanzeile* z = Planzeile(zeile);
    if (!G_VEditierbar || !z || spalte < 1 || spalte >= G_V.Spalten() ||
        (spalte <= AnzProdl() && spalte != z->hl))
        return std::nullopt;
    const std::size_t index = static_cast<std::size_t>(zeile - 1);
    // The remnant is the layout's: typing over it lays the row out anew.
    if (spalte == SpalteRest()) {
        plan.LegeNeu(*GetAuftrag(), index);
        Bearbeitet(spalte, zeile);
        return std::nullopt;
    }
    // Stays empty for a blank text, which empties the cell instead of writing 0.
    TAnzahlzelle wert;
    if (!Value.trimmed().isEmpty()) {
        wert = zahlen.Ganzzahl(Value);
        if (!wert || *wert < 0)
            return EMeldung(N_("Die Anzahl in Spalte \"%s\" von Stab Nr. %s muss eine ganze "
                               "Zahl ab 0 sein."),
                            {G_V.Zelle(spalte, 0).toStdString(), std::to_string(z->nummer)});
    }
    if (spalte <= AnzProdl())
        Bearbeite(index, TPlanfeld::Staebe, wert);
    else if (spalte == SpalteMaxLL())
        Bearbeite(index, TPlanfeld::MaxStaebe, wert);
    else
        Bearbeite(index, TPlanfeld::Teile, wert, spalte - SpalteMaxLL());
    return std::nullopt;
}

// Does not ask G_VEditierbar; that check belongs to G_VSetEditText. Setze runs first and throws
// for a row that does not exist, before the row is read here for its column.
void TErgebnisanzeige::Bearbeite(std::size_t zeile, TPlanfeld feld, TAnzahlzelle wert, int j) {
    plan.Setze(*GetAuftrag(), zeile, feld, wert, j);
    const int spalte = feld == TPlanfeld::Staebe      ? plan.Zeilen()[zeile].hl
                       : feld == TPlanfeld::MaxStaebe ? SpalteMaxLL()
                                                      : SpalteFixl(j);
    Bearbeitet(spalte, static_cast<int>(zeile) + 1);
}

void TErgebnisanzeige::Bearbeitet(int spalte, int zeile) {
    mustsort = true;
    // The same rows with other texts: a cell editor that is open stays.
    ZeichneZeilen(false);
    Summieren();
    emit ZelleBearbeitet(spalte, zeile);
}

// The caller also hands back the sorting state that belongs to the earlier plan. PlanGezeigt is
// not emitted, as it would announce that the edits are gone.
void TErgebnisanzeige::SetzePlan(const TErgebnisplan& stand, bool sortieren) {
    plan = stand;
    mustsort = sortieren;
    ZeichneZeilen();
    Summieren();
}

void TErgebnisanzeige::G_VEnterGedrueckt() {
    SortiereWennBearbeitet();
}

void TErgebnisanzeige::SortiereWennBearbeitet() {
    if (mustsort && FaecherWieFixlaengen()) {
        // Cleared before sorting, because the redraw emits a signal and a slot that selects a cell
        // would come back here. While the number of places does not match, the flag stays set and
        // the sort remains due.
        mustsort = false;
        SortRowsByRest();
        emit NachBearbeitungSortiert();
    }
}

// The instructions come from the bar in bdisplay, so edits of the row do not show in them;
// Zeilenmuster lays the edited row out.
std::string TErgebnisanzeige::G_VDblClick(int zeile) const {
    const TStab* stab = G_VStab(zeile);
    return stab ? stab->fl_sawanw : std::string();
}

const TStab* TErgebnisanzeige::G_VStab(int zeile) const {
    const TPlanzeile* z = Planzeile(zeile);
    return z ? Planstab(*GetAuftrag(), *z) : nullptr;
}

} // namespace kavozr
