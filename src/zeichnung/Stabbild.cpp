/*
 * Turns the two strings of a bar pattern, its cutting order and its saw instructions, into
 * positions along the bar. The order names the pieces in turn, and for each one the reader takes
 * as many instruction tokens as its faces call for, so both strings must stay in step. The
 * position on the reference edge and the offset of the last face carry over from piece to piece.
 */
#include "zeichnung/Stabbild.h"

#include "base/Token.h"
#include "results/Kennzahlen.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace kavozr {

namespace {

struct Token {
    char art;
    long double zahl;
};

std::vector<Token> Tokens(std::string text) {
    std::vector<Token> tokens;
    while (!text.empty()) {
        const std::string token = NextToken(text, ";");
        if (!token.empty())
            tokens.push_back({token[0], std::strtold(token.c_str() + 1, nullptr)});
    }
    return tokens;
}

// Walks the instructions piece by piece. Which tokens belong to a piece follows from its
// faces: a feed before its start cut when its start lies behind the current face, a start cut
// when the strings carry one, the piece's own feed, and its end cut when one follows.
class Leser {
public:
    // anfang: where the usable length begins, behind the trim cut and its kerf.
    Leser(const TAuftrag& a, const TStab& stab, TStabbild& bild, Hundertstel anfang)
        : a(a), bild(bild), tokens(Tokens(stab.fl_sawanw)), pos(anfang) {}

    Hundertstel Lies(const std::string& reihenfolge) {
        std::string rest = reihenfolge;
        Hundertstel cur = 0;
        while (!rest.empty()) {
            const std::string token = NextToken(rest, ";");
            if (token.size() < 2 || !Teil(token[0], std::stoi(token.substr(1)), cur))
                break;
        }
        // The remnant starts behind the foremost point of the last face: at pos 51800, an offset
        // of 3000 gives 54800 and a negative one leaves 51800.
        return pos + std::max<Hundertstel>(cur, 0);
    }

private:
    bool naechstes(char art) const { return i < tokens.size() && tokens[i].art == art; }

    // Uses up the current token, so a caller that needs its number reads it first. The returned
    // reference holds only until the next step is added.
    TSchrittbild& schritt(bool schnitt, Hundertstel von, Hundertstel bis, int teil) {
        bild.schritte.push_back({schnitt, tokens[i].zahl, von, bis, 0, teil, false});
        ++i;
        return bild.schritte.back();
    }

    bool Teil(char lage, int k, Hundertstel& cur) {
        if (k < 1 || k > a.anzfixl)
            return false;
        const TTeillage l = Teillage(a, k, lage);
        const int t = static_cast<int>(bild.teile.size());
        if (l.anfangsversatz < cur && naechstes('V')) {
            const auto v = static_cast<Hundertstel>(tokens[i].zahl);
            schritt(false, pos, pos + v, t);
            pos += v;
        }
        if (naechstes('S')) {
            // The first cut is the trim cut only if the first piece starts square, cur still being
            // 0. A slanted start has a cut of its own, which counts as work on the piece.
            const bool anschnitt = bild.teile.empty() && l.anfangsversatz == cur && a.ber_asl != 0;
            if (anschnitt)
                schritt(true, bild.anschnitt, pos, -1);
            else
                schritt(true, pos, pos + l.kerbzuschlag, t).versatz = l.anfangsversatz;
        }
        if (!naechstes('V'))
            return false;
        const auto v = static_cast<Hundertstel>(tokens[i].zahl);
        // What the feed holds beyond the body. With pos 1400, a feed of 50400, lengths 50400 and
        // 50000 and no kerbzuschlag, the body runs from 1400 to 51400 and the end cut on to 51800.
        const Hundertstel kerbe = a.fixlaengen[k] - a.fixOrglaengen[k];
        TTeilbild teil{k,       a.fixOrgIDS[k],    a.fixOrglaengen[k], pos + l.kerbzuschlag,
                       pos + v - kerbe, l.anfangsversatz, l.endversatz, 0};
        schritt(false, pos, pos + v, t);
        pos += v;
        cur = l.endversatz;
        if (naechstes('S')) {
            TSchrittbild& ende = schritt(true, teil.bis, pos, t);
            ende.versatz = cur;
        }
        bild.schritte.back().vollendet = true;
        teil.schritt = static_cast<int>(bild.schritte.size()) - 1;
        bild.teile.push_back(teil);
        return true;
    }

    const TAuftrag& a;
    TStabbild& bild;
    std::vector<Token> tokens;
    std::size_t i = 0;
    Hundertstel pos;
};

} // namespace

TStabbild Stabbild(const TAuftrag& a, const TStab& stab) {
    TStabbild bild;
    const int hl = std::clamp(stab.hl_idx, 1, MaxIt);
    bild.laenge = a.prodOrglaenge[hl];
    bild.anschnitt = HundertstelGerundet(a.ber_asl);
    bild.rest = stab.hl_rest;
    bild.restInsLager = stab.hl_rest >= 0 && GehtInsLager(a, stab.hl_rest);
    bild.breite = a.ber_usegehrung ? a.ber_singlecutmatbreite : 0;
    bild.anzahl = stab.hl_maxanz;
    // A trim of 1000 with a kerf of 400 gives 1400; without a trim cut no kerf is added.
    const Hundertstel anfang =
        bild.anschnitt + (bild.anschnitt != 0 ? HundertstelGerundet(a.ber_skb) : 0);
    // The reader fills teile and schritte through its reference to bild and reads bild.anschnitt,
    // which must be set by now.
    bild.restVon = Leser(a, stab, bild, anfang).Lies(stab.fl_saworder);
    bild.restBis = anfang + stab.hl_laenge;
    return bild;
}

} // namespace kavozr
