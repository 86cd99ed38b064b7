/*
 * Converts between numbers and text in one locale's notation. Parsing copies the accepted
 * characters into an ASCII string, with vorzeichen and ziffern advancing a shared position, and
 * std::from_chars then computes the value; text left over at either stage means no number. Grouped
 * output rounds once, in GerundeteZiffern, and from there on only handles digits as characters.
 */
#include "base/qt/Zahlenformat.h"

#include "base/KurzeZahl.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>

namespace kavozr {

namespace {

// ASCII digits only: QChar::isDigit also accepts digits of other scripts, which the cast to char
// in ziffern would garble.
bool istZiffer(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The digits of text from pos on, appended to out; false when there are none.
bool ziffern(const QString& text, qsizetype& pos, std::string& out) {
    const qsizetype anfang = pos;
    while (pos < text.size() && istZiffer(text[pos]))
        out += static_cast<char>(text[pos++].unicode());
    return pos > anfang;
}

// A plus is consumed but not passed on, because std::from_chars accepts no leading plus.
bool vorzeichen(const QString& text, qsizetype& pos, std::string& out) {
    if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+')) {
        if (text[pos] == u'-')
            out += '-';
        ++pos;
        return true;
    }
    return false;
}

// The value's magnitude times 10^stellen, rounded as Delphi's FormatFloat rounds: first to
// 18 significant digits, then a half of the last kept digit away from zero. So an exact
// half in decimal, 0.005 metres say, rounds up although its binary value lies below it.
std::string GerundeteZiffern(long double betrag, int stellen) {
    constexpr int Signifikant = 18;
    char puffer[64];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, betrag,
                                              std::chars_format::scientific, Signifikant - 1);
    const std::string_view text(puffer, fehler == std::errc() ? ende - puffer : 0);
    const auto e = text.find('e');
    // Infinity and NaN are written without an "e" and end here.
    if (e == std::string_view::npos)
        return "0";
    std::string ziffern(1, text[0]);
    ziffern.append(text.substr(2, Signifikant - 1));
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(),
                    exponent);
    // ziffern read as a whole number, times 10^verschiebung, is the scaled magnitude.
    const int verschiebung = exponent - (Signifikant - 1) + stellen;
    if (verschiebung >= 0)
        return ziffern + std::string(static_cast<std::size_t>(verschiebung), '0');
    // weg is the number of trailing digits to drop. 0.125 with two decimals has exponent -1, so
    // verschiebung = -1 - 17 + 2 = -16 and weg = 16; "12" is kept, the next digit 5 rounds it to
    // "13".
    const int weg = -verschiebung;
    // weg equal to Signifikant must go on, since the first digit may still round up: 0.5 without
    // decimals keeps no digit and becomes "1". With more to drop, the scaled value is below 0.1.
    if (weg > Signifikant)
        return "0";
    std::string kopf = ziffern.substr(0, static_cast<std::size_t>(Signifikant - weg));
    if (ziffern[static_cast<std::size_t>(Signifikant - weg)] >= '5') {
        // Carries through trailing nines: 9.5 without decimals keeps "9", which turns to "0" and
        // gets a 1 in front, "10".
        int i = static_cast<int>(kopf.size()) - 1;
        for (; i >= 0 && kopf[static_cast<std::size_t>(i)] == '9'; --i)
            kopf[static_cast<std::size_t>(i)] = '0';
        if (i >= 0)
            ++kopf[static_cast<std::size_t>(i)];
        else
            kopf.insert(kopf.begin(), '1');
    }
    return kopf.empty() ? "0" : kopf;
}

} // namespace

// FKomma is read from FLocale, as the parameter has been moved from by then; FLocale must
// therefore stay declared before FKomma.
TZahlenformat::TZahlenformat(QLocale locale)
    : FLocale(std::move(locale)), FKomma(FLocale.decimalPoint()) {}

std::optional<long double> TZahlenformat::Zahl(const QString& roh) const {
    const QString text = roh.trimmed();
    std::string ascii;
    qsizetype pos = 0;
    vorzeichen(text, pos, ascii);
    bool mitZiffern = ziffern(text, pos, ascii);
    // An empty separator would match at any position, hence the first test.
    if (!FKomma.isEmpty() && text.mid(pos, FKomma.size()) == FKomma) {
        pos += FKomma.size();
        ascii += '.';
        // ziffern stands on the left so that it runs even when digits came before the separator.
        // "5," and ",5" pass, a separator alone does not.
        mitZiffern = ziffern(text, pos, ascii) || mitZiffern;
    }
    if (!mitZiffern)
        return std::nullopt;
    if (pos < text.size() && (text[pos] == u'e' || text[pos] == u'E')) {
        ++pos;
        ascii += 'e';
        vorzeichen(text, pos, ascii);
        if (!ziffern(text, pos, ascii))
            return std::nullopt;
    }
    // Group separators end up here: with a decimal comma, "1.234,50" stops at the point and is
    // refused.
    if (pos != text.size())
        return std::nullopt;
    long double wert = 0;
    const auto [ende, fehler] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), wert);
    // Also refuses values out of long double's range.
    if (fehler != std::errc() || ende != ascii.data() + ascii.size())
        return std::nullopt;
    return wert;
}

long double TZahlenformat::ZahlOder(const QString& text, long double ersatz) const {
    return Zahl(text).value_or(ersatz);
}

std::optional<int32_t> TZahlenformat::Ganzzahl(const QString& roh) const {
    const QString text = roh.trimmed();
    std::string ascii;
    qsizetype pos = 0;
    vorzeichen(text, pos, ascii);
    if (!ziffern(text, pos, ascii) || pos != text.size())
        return std::nullopt;
    int32_t wert = 0;
    const auto [ende, fehler] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), wert);
    // 2147483648 has valid digits but is refused here as out of range.
    if (fehler != std::errc() || ende != ascii.data() + ascii.size())
        return std::nullopt;
    return wert;
}

int32_t TZahlenformat::GanzzahlOder(const QString& text, int32_t ersatz) const {
    return Ganzzahl(text).value_or(ersatz);
}

QString TZahlenformat::Kurz(long double wert) const {
    // + 0.0 turns a negative zero into 0
    return QString::fromStdString(KurzeZahl(wert + 0.0L, FKomma.toStdString().c_str()));
}

// nachkommastellen must not be negative, as it becomes an unsigned count. For 1234.5 and two
// decimals the digits are "123450" and punkt is 4; the group separator goes in before index 1,
// where three whole digits remain, giving 1.234,50 in German notation.
QString TZahlenformat::MitTausendern(long double wert, int nachkommastellen) const {
    const auto stellen = static_cast<std::size_t>(nachkommastellen);
    std::string ziffern = GerundeteZiffern(std::fabs(wert), nachkommastellen);
    // At least one digit before the decimal separator, and no leading zeros.
    if (ziffern.size() <= stellen)
        ziffern.insert(0, stellen + 1 - ziffern.size(), '0');
    const std::size_t punkt = ziffern.size() - stellen;
    // The bound punkt - 1 keeps one zero before the separator, and also covers npos when all
    // digits are zero.
    const std::size_t erste = std::min(ziffern.find_first_not_of('0'), punkt - 1);
    QString ergebnis;
    for (std::size_t i = erste; i < punkt; ++i) {
        if (i > erste && (punkt - i) % 3 == 0)
            ergebnis += FLocale.groupSeparator();
        ergebnis += QChar(ziffern[i]);
    }
    if (stellen > 0)
        ergebnis += FKomma + QString::fromLatin1(ziffern.substr(punkt));
    // Judged on the rounded digits, so that -0.001 with two decimals shows no minus sign.
    const bool null = ziffern.find_first_not_of('0') == std::string::npos;
    return wert < 0 && !null ? FLocale.negativeSign() + ergebnis : ergebnis;
}

} // namespace kavozr
