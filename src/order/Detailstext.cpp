/*
 * Parses a details text token by token: the first token chooses the form and thereby how many
 * numbers may follow.
 */
#include "order/Detailstext.h"

#include "base/Token.h"
#include "geometry/Schnittschema.h"

namespace kavozr {

namespace {

constexpr int WinkelDerWsw = 2;
constexpr int MasseDesSchemas = 4;

} // namespace

std::optional<TDetails> LeseDetails(const QString& text, const TZahlenformat& zahlen) {
    std::string rest = text.toStdString();
    TDetails details;
    const std::string erstes = NextToken(rest, " ");
    if (erstes.empty() && rest.empty())
        return details;
    int werte = WinkelDerWsw;
    if (erstes != "WSW") {
        if (!FindSchnittschema(erstes))
            return std::nullopt;
        details.Schema = erstes;
        werte = MasseDesSchemas;
    }
    for (int i = 0; i < werte && !rest.empty(); ++i) {
        const QString token = QString::fromStdString(NextToken(rest, " "));
        // An empty token still uses up its position, which stays 0: "WSW", two blanks and 45 give
        // angle 2 = 0 and angle 1 = 45.
        if (token.isEmpty())
            continue;
        const std::optional<long double> wert = zahlen.Zahl(token);
        if (!wert)
            return std::nullopt;
        details.Werte[static_cast<std::size_t>(i)] = *wert;
    }
    // Text left over means too many tokens, as in "WSW 45 45 10".
    if (!rest.empty())
        return std::nullopt;
    return details;
}

} // namespace kavozr
