#pragma once

// The job: the order as the engine sees it. Settings and order entries are written by the
// order assembly, the flat engine arrays by the job preparation, the run state by the run.
// Engine arrays are indexed 1..400; index 0 is never used.

#include "base/Fehler.h"
#include "base/Grenzen.h"
#include "base/Hundertstel.h"
#include "geometry/Kollisionspruefung.h"
#include "geometry/Komplexschema.h"
#include "geometry/Profilcodes.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kavozr {

inline constexpr int MaxIt = MaxEintraege;

using aInt_MaxIt = std::array<int32_t, MaxIt + 1>;
using aHundertstel_MaxIt = std::array<Hundertstel, MaxIt + 1>;
using aBool_MaxIt = std::array<bool, MaxIt + 1>;

class TBearbeitung;

// The stage of a run that found its best plan.
enum class Planherkunft { Keine, LP, Klassisch, Schnellplan };

// The step a run is in: the quick plan, the stage, the classic search.
enum class Laufschritt : uint8_t { Keiner, Schnellplan, Stufe, Klassisch };

// Why a stage stood aside without a plan of its own: the run's time ran out before it had one,
// or the order is too large for it to price within the time it has.
enum class Stufenverzicht : uint8_t { Keiner, Zeit, Groesse };

// One finished-length order entry.
struct Tfixlaenge {
    long double laenge = 0; // mm as ordered
    int32_t anzahl = 0;
    std::string id;
    int32_t dbref = 0;
    std::string bez1, bez2;
    long double winkel1 = 0, winkel2 = 0; // degrees at the first and second end
    bool beschriftung = false;
    std::string Ablagefach;
    std::string Stempel_Teilenummer, Stempel_Stempeln;
    std::string schnittschema; // empty for a plain entry
    long double abm1 = 0, abm2 = 0, abm3 = 0, abm4 = 0, abm5 = 0;
    TKomplexschema kdata;
};
using AFixLaengen = std::vector<Tfixlaenge>;

// One stock-length order entry.
struct TLagerLaenge {
    long double laenge = 0; // physical bar length in mm
    int32_t anzahl = 0;
    std::string dbref;
    bool prio = false;
    int32_t hl_idx = 0;
    int32_t hl_idx_cnt_rest = 0;
    std::array<std::string, 5> RestStempelZeilen;
    std::string Stempel_charge;
};
using ALagerLaengen = std::vector<TLagerLaenge>;

class TAuftrag {
public:
    using Uhr = std::chrono::steady_clock;

    TAuftrag();
    ~TAuftrag();
    TAuftrag(const TAuftrag&) = delete;
    TAuftrag& operator=(const TAuftrag&) = delete;

    // True once the run has lasted more than ber_maxopttime seconds (never without a limit).
    bool CheckTimeOut() const;

    // Run state.
    std::unique_ptr<TBearbeitung> bakt;     // working plan handed to the run
    std::unique_ptr<TBearbeitung> bopt;     // best plan of the current run
    std::unique_ptr<TBearbeitung> bdisplay; // plan shown by the result display
    // Best plan of the current run that failed nothing but the stock priority rule; reported
    // at the end of a run that found no plan passing the rule.
    std::unique_ptr<TBearbeitung> bopt_prioverletzt;
    int32_t tot_optiter = 0;               // improved plans since the job was made, all runs
    std::atomic<bool> b_Terminated{false}; // stop request, polled by every search loop
    bool b_istneustart = false;     // run begins with a new combination search; else improves bakt
    std::optional<EMeldung> Fehler; // error of the last failed computation
    // Lowest tot_hlmm any complete plan of the current run can reach, 1/100 mm; -1: unknown.
    long double untergrenze = -1;
    Planherkunft herkunft_bopt = Planherkunft::Keine; // which stage found bopt
    // Steps of the combination search in the current run: its work, whatever the machine.
    int64_t suchschritte = 0;
    // The run ends once suchschritte reaches this; set when a plan meets the bound.
    int64_t suchschritte_ende = std::numeric_limits<int64_t>::max();
    // Written by the run while it goes on, read by the window at any time.
    std::atomic<Laufschritt> laufschritt{Laufschritt::Keiner};
    std::atomic<Stufenverzicht> stufenverzicht{Stufenverzicht::Keiner}; // of the current run

    Profilart profil_nr{};            // profile number 1..9; decides how a piece may be turned
    std::array<long double, 5> abm{}; // profile dimensions abm[1..4], mm
    Uhr::time_point StartedAt{};      // epoch: no computation running
    long double e_schrottquote = 0;   // scrap rate, percent
    Hundertstel cutkurz = 0;          // shortest finished length enumerated, 1/100 mm
    int32_t anzprodl = 0;             // engine stock lengths, count (indices 1..anzprodl)
    int32_t anzfixl = 0;              // engine finished lengths, count (indices 1..anzfixl)

    // Engine arrays, lengths in 1/100 mm: "prod" per stock length, "fix" per finished length.
    aHundertstel_MaxIt prodlaenge{};    // usable length: less trim cut, clamping remnant, tolerance
    aHundertstel_MaxIt prodOrglaenge{}; // physical bar length
    aInt_MaxIt prodORGanzahlen{};       // bars on hand as ordered; set only on a new preparation
    aInt_MaxIt prodanzahlen{};          // bars on hand, recounted at every preparation
    aBool_MaxIt prodprioritaeten{};     // priority stock: used up before the others
    aHundertstel_MaxIt fixlaengen{};    // length a square piece takes: nominal length plus one kerf
    // Offset of end 1/2 across the width, signed; extra kerf of an angled cut at end 1/2.
    aHundertstel_MaxIt fixaddwinkel1{}, fixaddwinkel2{};
    aHundertstel_MaxIt fixaddskbwinkel1{}, fixaddskbwinkel2{};
    aHundertstel_MaxIt fixOrglaengen{};             // nominal length
    aHundertstel_MaxIt fixLaengenAusFlaeche{};      // length along the middle of the width
    std::array<std::string, MaxIt + 1> fixOrgIDS{}; // id of the order entry
    aInt_MaxIt fixORGanzahlen{};                    // pieces ordered; set only on a new preparation
    aInt_MaxIt fixOrgDBRefs{};                      // dbref of the order entry
    aInt_MaxIt fixanzahlen{};                       // pieces, recounted at every preparation
    aInt_MaxIt fixorigin{};                         // group 1..3 of the order entry
    aInt_MaxIt fixorigin_idx{}; // position of the order entry in its group, from 0

    // Settings of the computation ("ber_"), lengths in mm.
    long double calcerg_schnittzeit = 0;   // seconds per cut when ber_simpleschnittzeit is 0
    std::string ber_Einheit;               // length unit text, "mm"
    long double ber_rsl = 0;               // clamping remnant (Restspannlänge) of the saw
    long double ber_asl = 0;               // trim cut at the start of each bar (Anschnittlänge)
    long double ber_skb = 0;               // kerf width (Schnittkanalbreite)
    bool ber_usegehrung = false;           // miter cuts: the angles count
    long double ber_toleranz = 0;          // tolerance, taken once from every bar's usable length
    long double ber_waisttostock = 0;      // remnants from this length on go back to stock
    std::string ber_abez;                  // order name
    std::string ber_datei;                 // the order's file, empty for one never saved
    long double ber_simpleschnittzeit = 0; // seconds per cut for the sawing time, 0: calcerg_
    int32_t ber_maxopttime = 0;            // time limit of a run, seconds; 0: none
    int32_t ber_maxoptiter = 0;            // improved plans per run, count; 0: no limit
    int32_t ber_kbisitemindex = 0;    // "Kürzen bis": k < anzfixl - 1 allows k + 1 lengths per bar
    int32_t ber_ablageplaetze = 0;    // output trays less one
    Anordnungscode ber_defaultanordnung{}; // arrangement code of the material, 121 or 111
    long double ber_singlecutmatbreite = 0; // material width at a single cut

    std::string masch_bez;                            // machine name
    std::string masch_snr = "UNBOUND";                // machine serial text for the machine CSV
    bool masch_exportzul = true;                      // the machine CSV is offered
    int32_t masch_minwinkel = 0, masch_maxwinkel = 0; // cut angle range of the saw, degrees
    bool masch_fixwinkel = false;                     // the angles are set by hand at the saw
    TKollisionspruefung* masch_colProcData = nullptr; // not owned; null: no collision test

    std::string fixbez1, fixbez2, fixbez3; // names of the finished-length groups 1..3
    int32_t cntfixorigins = 0;             // finished-length groups in use, 1..3
    // Totals of the displayed plan in mm: finished lengths planned, stock used (physical
    // lengths), waste, machine-caused loss, remnants back to stock.
    long double g_sumfl = 0, g_sumhl = 0, g_brest = 0, g_maschrest = 0, g_restlager = 0;

    std::array<AFixLaengen, 4> source_fixl; // finished-length entries, groups 1..3
    ALagerLaengen source_hsl;               // stock-length entries
};

} // namespace kavozr
