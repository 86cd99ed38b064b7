#pragma once

// Numbers as users type and read them: parsed and written with the decimal and group
// separators of one locale (by default the user's).

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

namespace kavozr {

class TZahlenformat {
public:
    explicit TZahlenformat(QLocale locale = QLocale::system());

    const QLocale& Locale() const { return FLocale; }

    // A decimal number with the locale's decimal separator and no group separators, an
    // optional sign and exponent; blanks around it are ignored. Empty when it is none.
    std::optional<long double> Zahl(const QString& text) const;
    long double ZahlOder(const QString& text, long double ersatz = 0) const;

    // A whole number in the 32-bit range, optional sign, blanks around it ignored.
    std::optional<int32_t> Ganzzahl(const QString& text) const;
    int32_t GanzzahlOder(const QString& text, int32_t ersatz = 0) const;

    // Shortest general form: up to 15 significant digits, no trailing zeros (1200, 3500,5).
    QString Kurz(long double wert) const;
    // Group separators and a fixed number of decimals ("#,##0.00": 1.234,50).
    QString MitTausendern(long double wert, int nachkommastellen = 2) const;

private:
    QLocale FLocale;
    QString FKomma; // decimal separator
};

} // namespace kavozr
