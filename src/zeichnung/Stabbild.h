#pragma once

// What a drawing shows of one bar pattern, read from the pattern's own cutting order and saw
// instructions (the strings the instructions dialog and the machine CSV use): where each piece,
// cut and feed lies along the bar's reference edge, and what remains.

#include "base/Hundertstel.h"
#include "engine/Stab.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kavozr {

// One piece: its body between its two faces. Positions are hundredths from the bar's
// physical start, on the reference edge; offsets tell how far a face lies ahead on the
// opposite edge.
struct TTeilbild {
    int k = 0; // engine finished length
    std::string id;
    Hundertstel nennlaenge = 0; // the length ordered
    Hundertstel von = 0, bis = 0;
    Hundertstel anfangsversatz = 0, endversatz = 0;
    int schritt = -1; // the step that completes the piece
};

// One step of the saw instructions.
struct TSchrittbild {
    bool schnitt = false;  // a cut; otherwise a feed
    long double zahl = 0;  // the angle in degrees or the feed in hundredths, as written
    Hundertstel von = 0;   // a cut: its kerf; a feed: the length fed
    Hundertstel bis = 0;
    Hundertstel versatz = 0; // a cut: the offset of its face
    int teil = -1;         // the piece the step works on; -1: the trim cut
    bool vollendet = false; // the step completes that piece
};

struct TStabbild {
    Hundertstel laenge = 0;    // physical bar length
    Hundertstel anschnitt = 0; // trim cut, its kerf not included
    Hundertstel restVon = 0, restBis = 0; // the remnant, hl_rest long
    Hundertstel rest = 0;      // hl_rest
    bool restInsLager = false; // the remnant goes back to stock
    long double breite = 0;    // material width in mm; 0 draws every face square
    int32_t anzahl = 0;        // bars cut alike
    std::vector<TTeilbild> teile;
    std::vector<TSchrittbild> schritte;
};

// The picture of stab as its strings lay it out. Strings that end early (a pattern that
// does not fit) give the pieces read so far.
TStabbild Stabbild(const TAuftrag& a, const TStab& stab);

} // namespace kavozr
