/*
 * Reads and writes numbers with the decimal separator of a locale. Reading copies the accepted
 * characters into an ASCII form with a point and leaves the conversion to std::from_chars. Group
 * separators are not accepted, so with a decimal comma "1.234,5" is no number. Writing goes the
 * other way and puts the locale's separators into plain digits.
 */
#include "order/Zahlenformat.h"

#include "engine/Auftragsvorbereitung.h"

#include <cctype>
#include <charconv>
#include <string>
#include <utility>

namespace kavozr {

namespace {

// QChar::isDigit would also accept digits of other scripts, which the cast to char in ziffern
// could not carry over.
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

// A plus is stepped over but not copied, because std::from_chars rejects a leading one.
bool vorzeichen(const QString& text, qsizetype& pos, std::string& out) {
    if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+')) {
        if (text[pos] == u'-')
            out += '-';
        ++pos;
        return true;
    }
    return false;
}

} // namespace

TZahlenformat::TZahlenformat(QLocale locale)
    : FLocale(std::move(locale)), FKomma(FLocale.decimalPoint()) {}

std::optional<long double> TZahlenformat::Zahl(const QString& roh) const {
    const QString text = roh.trimmed();
    std::string ascii;
    qsizetype pos = 0;
    vorzeichen(text, pos, ascii);
    bool mitZiffern = ziffern(text, pos, ascii);
    if (!FKomma.isEmpty() && text.mid(pos, FKomma.size()) == FKomma) {
        pos += FKomma.size();
        ascii += '.';
        // ziffern has to stand left of the ||, otherwise digits before the separator would keep it
        // from running and pos would stop there. Digits on one side are enough: ",5" and "5," are
        // numbers under a decimal comma, "," is not.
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
    if (pos != text.size())
        return std::nullopt;
    long double wert = 0;
    const auto [ende, fehler] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), wert);
    // A value outside the range of long double ends here too, as an error from std::from_chars.
    if (fehler != std::errc() || ende != ascii.data() + ascii.size())
        return std::nullopt;
    return wert;
}

long double TZahlenformat::ZahlOder(const QString& text, long double ersatz) const {
    return Zahl(text).value_or(ersatz);
}

// Takes neither a decimal separator nor an exponent, so "5,0" is no integer. A value beyond 32
// bits, such as 3000000000, gives no result either.
std::optional<int32_t> TZahlenformat::Ganzzahl(const QString& roh) const {
    const QString text = roh.trimmed();
    std::string ascii;
    qsizetype pos = 0;
    vorzeichen(text, pos, ascii);
    if (!ziffern(text, pos, ascii) || pos != text.size())
        return std::nullopt;
    int32_t wert = 0;
    const auto [ende, fehler] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), wert);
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

QString TZahlenformat::MitTausendern(long double wert, int nachkommastellen) const {
    char puffer[80];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert,
                                              std::chars_format::fixed, nachkommastellen);
    // If the digits do not fit into the buffer, the text stays empty and so does the result.
    std::string text(puffer, fehler == std::errc() ? ende : puffer);
    const bool negativ = !text.empty() && text[0] == '-';
    if (negativ)
        text.erase(0, 1);
    const auto punkt = text.find('.');
    const std::string ganz = text.substr(0, punkt);
    QString ergebnis;
    for (std::size_t i = 0; i < ganz.size(); ++i) {
        // A separator goes in wherever the number of digits still to come is a multiple of three:
        // 1234567 gets one before the 2 and one before the 5.
        if (i > 0 && (ganz.size() - i) % 3 == 0)
            ergebnis += FLocale.groupSeparator();
        ergebnis += QChar(ganz[i]);
    }
    if (punkt != std::string::npos)
        ergebnis += FKomma + QString::fromLatin1(text.substr(punkt + 1));
    // Rounding can leave only zeros: -0.001 with two decimals becomes "-0.00", and the sign is
    // then dropped.
    const bool null = text.find_first_not_of("0.") == std::string::npos;
    return negativ && !null ? FLocale.negativeSign() + ergebnis : ergebnis;
}

} // namespace kavozr
