/*
 * Shows message boxes and questions and runs user actions whose errors end in such a box. Both
 * kinds of box first ask the shared answer function, and only when it is empty is a modal box
 * built. Errors caught from an action take the same way, so an installed answer covers them as
 * well.
 */
#include "widgets/Meldung.h"

#include "base/Fehler.h"

#include <QAbstractButton>
#include <QApplication>

#include <exception>
#include <utility>

namespace kavozr {

namespace {

TMeldungsantwort& Antwort() {
    static TMeldungsantwort antwort;
    return antwort;
}

} // namespace

QMessageBox::StandardButton Meldung(QWidget* parent, const QString& text,
                                    QMessageBox::StandardButtons knoepfe, QMessageBox::Icon symbol,
                                    const QString& titel, QMessageBox::StandardButton vorgabe) {
    if (Antwort())
        return Antwort()(text, knoepfe);
    QMessageBox box(symbol, titel.isEmpty() ? QApplication::applicationDisplayName() : titel, text,
                    knoepfe, parent);
    if (vorgabe != QMessageBox::NoButton)
        box.setDefaultButton(vorgabe);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QMessageBox::StandardButton Frage(QWidget* parent, const QString& text,
                                  const QList<TKnopftext>& knoepfe,
                                  QMessageBox::StandardButton vorgabe) {
    // The set of buttons is gathered before the answer function is asked, because that function
    // receives it too.
    QMessageBox::StandardButtons alle;
    for (const TKnopftext& k : knoepfe)
        alle |= k.Knopf;
    if (Antwort())
        return Antwort()(text, alle);
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), text, alle,
                    parent);
    // The button pointers exist because each k.Knopf went into alle, from which the box was built.
    for (const TKnopftext& k : knoepfe)
        box.button(k.Knopf)->setText(k.Text);
    box.setDefaultButton(vorgabe);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void Meldungen(QWidget* parent, const QStringList& texte) {
    for (const QString& text : texte)
        Meldung(parent, text);
}

void SetzeMeldungsantwort(TMeldungsantwort antwort) {
    Antwort() = std::move(antwort);
}

// The handler for EAbort stands first, so a silent abort cannot reach the one that shows a
// message. Both lead to false; an exception not derived from std::exception passes on to the
// caller.
bool FuehreAktionAus(QWidget* parent, const std::function<void()>& aktion) {
    try {
        aktion();
        return true;
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        Meldung(parent, QString::fromUtf8(e.what()));
    }
    return false;
}

} // namespace kavozr
