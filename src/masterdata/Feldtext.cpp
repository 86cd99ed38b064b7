/*
 * Converts between field values and the text shown or typed for them, choosing by the field's type
 * between whole number, floating value and plain text. IstFeldzeichen is only a coarse filter per
 * character; WertAusFeldtext judges the finished text and throws if it is no number.
 */
#include "masterdata/Feldtext.h"

#include "base/Fehler.h"
#include "base/Texte.h"

namespace kavozr {

namespace {

[[noreturn]] void Ungueltig(const char* meldung, const QString& text) {
    throw EMeldung(meldung, {text.toStdString()});
}

bool IstGanzzahltyp(QMetaType typ) {
    switch (typ.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

} // namespace

QString FeldtextAusWert(const QVariant& wert, const TZahlenformat& format) {
    if (wert.isNull())
        return {};
    // QVariant::toString would ignore the format and write a decimal point.
    if (wert.metaType().id() == QMetaType::Double)
        return format.Kurz(wert.toDouble());
    return wert.toString();
}

QVariant WertAusFeldtext(const QString& text, QMetaType typ, const TZahlenformat& format) {
    if (text.isEmpty())
        return {};
    // Integer types of any width, and Bool, give an int variant, so "1" typed for a Bool field
    // becomes 1.
    if (IstGanzzahltyp(typ))
        return GanzzahlAusFeldtext(text, format);
    if (typ.id() == QMetaType::Double) {
        const auto zahl = format.Zahl(text);
        if (!zahl)
            Ungueltig(N_("'%s' ist kein gültiger Gleitkommawert"), text);
        return static_cast<double>(*zahl);
    }
    return text;
}

bool IstFeldzeichen(QChar zeichen, QMetaType typ, const TZahlenformat& format) {
    const bool ganzzahlig = IstGanzzahltyp(typ);
    if (!ganzzahlig && typ.id() != QMetaType::Double)
        return true;
    // The character is judged without its position, so "1--2" can be typed and is left to the
    // conversion.
    if (zeichen.isDigit() || zeichen == u'+' || zeichen == u'-' || zeichen == u'.' ||
        zeichen == u',' || QString(zeichen) == format.Locale().decimalPoint())
        return true;
    return !ganzzahlig && (zeichen == u'e' || zeichen == u'E');
}

int GanzzahlAusFeldtext(const QString& text, const TZahlenformat& format) {
    const auto zahl = format.Ganzzahl(text);
    if (!zahl)
        Ungueltig(N_("'%s' ist kein gültiger Integerwert"), text);
    return *zahl;
}

} // namespace kavozr
