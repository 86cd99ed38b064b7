#pragma once

// A bar pattern: one stock length, the pieces of each finished length cut from one bar, the
// number of bars cut alike, and the layout of the pieces along the bar.

#include "engine/Auftrag.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kavozr {

class TStab {
public:
    TStab(TAuftrag* Auftrag, int32_t hlidx, Hundertstel hllen);
    // Copies job, stock, remnant, bar count, piece counts and score; strings start empty.
    static std::unique_ptr<TStab> CreateCopy(const TStab& hl);

    // Copies job, stock, remnant, bar count and piece counts; keeps score and strings.
    void Assign(const TStab& quelle);
    // Same stock, length, remnant and piece counts (bar count and score not compared).
    bool Equal(const TStab& anderer) const;

    // The layout. mitAnweisungen false skips building fl_saworder and fl_sawanw (used by the
    // add and fit tests, whose callers never read the strings); every other result is the same.
    void BerechneOptimalRest(bool mitAnweisungen = true);

    bool AddFixLToStab(int fixidx);
    bool AddFixLToStabMulti(int fixidx, int fixanz, bool force);
    bool CheckFixlFit(int fixidx);

    long double GetFixWinkel(int k, int which) const;
    // Placement test of the layout at its current face offset cur and consumed length used.
    bool CheckWinkel(Hundertstel s, Hundertstel L, long double Ws, long double We, Hundertstel cur,
                     int64_t used) const;
    void AddSawAnw(char letter, long double x);

    TAuftrag* a = nullptr;     // the job, not owned
    Hundertstel hl_rest = 0;   // remnant per bar, 1/100 mm; -1: the pieces cannot be laid out
    Hundertstel hl_laenge = 0; // usable bar length, 1/100 mm
    int32_t hl_idx = 0;        // engine stock index, 1..anzprodl
    int32_t hl_maxanz = 0;     // bars cut with this pattern, count
    aInt_MaxIt fl_anz{};       // pieces of each finished length from one bar
    long double bewertung = 0; // score as a candidate of the combination search
    std::string fl_saworder;   // cutting order: orientation and finished length per piece
    std::string fl_sawanw;     // saw instructions: "S" angle in degrees, "V" feed in 1/100 mm
    int32_t fl_sawcnt = 0;     // saw cuts per bar, count
};

// The faces of a piece of finished length k laid as fl_saworder writes it (orientation ' ',
// '|', '-' or '+'): offsets across the width, angles, and the extra kerf of its start cut.
struct TTeillage {
    Hundertstel anfangsversatz = 0, endversatz = 0;
    long double anfangswinkel = 0, endwinkel = 0;
    Hundertstel kerbzuschlag = 0;
};
TTeillage Teillage(const TAuftrag& a, int k, char lage);

// The length a piece of finished length k takes from a bar in every layout: on a square-cut
// bar exactly what BerechneOptimalRest takes for it (a pattern fits exactly when these add up
// to at most the usable length), with miter an upper bound that assumes no shared cut.
Hundertstel Fussabdruck(const TAuftrag& a, int k);

// The least length a piece of finished length k takes from a bar in any layout: its feed plus
// half the offset its end face lies ahead of its start face, in its cheapest orientation,
// rounded down. The layout charges every piece its feed, the step max(0, e - s) from each end
// offset e to the next start offset s (from offset 0 before the first piece, to offset 0 after
// the last), and nothing else; as max(0, e - s) >= (e - s) / 2, no pattern the layout accepts
// holds pieces whose least lengths add up to more than the usable length.
Hundertstel KleinsterFussabdruck(const TAuftrag& a, int k);

// Patterns kept for reuse by the search, one pool per thread: runs of two services (or of a
// service and the window) in one process may search at the same time, and need no lock.
using TStabListe = std::vector<std::unique_ptr<TStab>>;
TStabListe& StabPool();

std::unique_ptr<TStab> GetStab(TAuftrag* job, int32_t hlidx, Hundertstel hllen);
std::unique_ptr<TStab> GetStabCopy(const TStab& stab);
void ReleaseStab(std::unique_ptr<TStab> stab);
void ClearStabPool();

} // namespace kavozr
