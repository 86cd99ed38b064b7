#pragma once

// Every message box of the window goes through these functions, so that a test can answer
// them without a modal loop.

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace kavozr {

// Shows text with the given buttons and returns the button pressed. The box's caption is the
// program's name unless one is given; vorgabe is the button that Enter presses (none given:
// the toolkit's choice).
QMessageBox::StandardButton Meldung(QWidget* parent, const QString& text,
                                    QMessageBox::StandardButtons knoepfe = QMessageBox::Ok,
                                    QMessageBox::Icon symbol = QMessageBox::NoIcon,
                                    const QString& titel = QString(),
                                    QMessageBox::StandardButton vorgabe = QMessageBox::NoButton);

// A question whose buttons say what they do: each standard button with its own text. Returns the standard button of the one pressed; a test's answer sees the
// standard buttons. vorgabe is the button that Enter presses.
struct TKnopftext {
    QMessageBox::StandardButton Knopf;
    QString Text;
};
QMessageBox::StandardButton Frage(QWidget* parent, const QString& text,
                                  const QList<TKnopftext>& knoepfe,
                                  QMessageBox::StandardButton vorgabe);

// Shows each text in its own box, one after the other.
void Meldungen(QWidget* parent, const QStringList& texte);

// A test answers the message boxes instead of the user; an empty function shows them again.
using TMeldungsantwort = std::function<QMessageBox::StandardButton(
    const QString& text, QMessageBox::StandardButtons knoepfe)>;
void SetzeMeldungsantwort(TMeldungsantwort antwort);

// Runs one user action. A refused action (EMeldung) and any other error show their one
// message; a silent abort (EAbort) shows nothing. Returns true when the action ran to its end.
bool FuehreAktionAus(QWidget* parent, const std::function<void()>& aktion);

} // namespace kavozr
