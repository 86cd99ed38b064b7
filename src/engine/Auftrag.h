#pragma once

// The job: the order as the engine sees it. Settings and order entries are written by the
// order assembly, the flat engine arrays by the job preparation, the run state by the run.
// Engine arrays are indexed 1..400; index 0 is never used.

#include "geometry/Kollisionspruefung.h"
#include "geometry/Komplexschema.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kavozr {

inline constexpr int MaxIt = 400;

using aInt_MaxIt = std::array<int32_t, MaxIt + 1>;
using aBool_MaxIt = std::array<bool, MaxIt + 1>;

class TBearbeitung;
class TBerechnungsthread;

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
    TBerechnungsthread* BThread = nullptr; // not owned
    std::unique_ptr<TBearbeitung> bakt;     // working plan handed to the run
    std::unique_ptr<TBearbeitung> bopt;     // best plan of the current run
    std::unique_ptr<TBearbeitung> bdisplay; // plan shown by the result display
    // Best plan of the current run that failed nothing but the stock priority rule; reported
    // at the end of a run that found no plan passing the rule.
    std::unique_ptr<TBearbeitung> bopt_prioverletzt;
    int32_t tot_optiter = 0;
    std::atomic<bool> b_Terminated{false};
    bool b_istneustart = false;
    bool b_closepgm = false;
    std::string FehlerText; // error text of the last failed computation

    int32_t profil_nr = 0;
    std::array<long double, 5> abm{}; // abm[1..4]
    Uhr::time_point StartedAt{};      // epoch: no computation running
    long double e_schrottquote = 0;
    int32_t cutkurz = 0;
    int32_t anzprodl = 0;
    int32_t anzfixl = 0;

    aInt_MaxIt prodlaenge{};
    aInt_MaxIt prodOrglaenge{};
    aInt_MaxIt prodORGanzahlen{};
    aInt_MaxIt prodanzahlen{};
    aBool_MaxIt prodprioritaeten{};
    aInt_MaxIt fixlaengen{};
    aInt_MaxIt fixaddwinkel1{}, fixaddwinkel2{};
    aInt_MaxIt fixaddskbwinkel1{}, fixaddskbwinkel2{};
    aInt_MaxIt fixOrglaengen{};
    aInt_MaxIt fixLaengenAusFlaeche{};
    std::array<std::string, MaxIt + 1> fixOrgIDS{};
    aInt_MaxIt fixORGanzahlen{};
    aInt_MaxIt fixOrgDBRefs{};
    aInt_MaxIt fixanzahlen{};
    aInt_MaxIt fixorigin{};
    aInt_MaxIt fixorigin_idx{};

    long double calcerg_schnittzeit = 0;
    std::string ber_Einheit;
    long double ber_rsl = 0;
    long double ber_asl = 0;
    long double ber_skb = 0;
    bool ber_usegehrung = false;
    long double ber_toleranz = 0;
    long double ber_waisttostock = 0;
    std::string ber_abez;
    long double ber_simpleschnittzeit = 0;
    int32_t ber_maxopttime = 0;
    int32_t ber_maxoptiter = 0;
    int32_t ber_kbisitemindex = 0;
    int32_t ber_ablageplaetze = 0;
    int32_t ber_defaultanordnung = 0;
    long double ber_singlecutmatbreite = 0;

    std::string masch_bez;
    std::string masch_snr = "UNBOUND";
    bool masch_exportzul = true;
    int32_t masch_minwinkel = 0, masch_maxwinkel = 0;
    bool masch_fixwinkel = false;
    TKollisionspruefung* masch_colProcData = nullptr; // not owned; null: no collision test

    std::string fixbez1, fixbez2, fixbez3;
    int32_t cntfixorigins = 0;
    long double g_sumfl = 0, g_sumhl = 0, g_brest = 0, g_maschrest = 0, g_restlager = 0;

    std::array<AFixLaengen, 4> source_fixl; // groups 1..3
    ALagerLaengen source_hsl;
};

} // namespace kavozr
