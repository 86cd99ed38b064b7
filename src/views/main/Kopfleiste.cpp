/*
 * Builds the window's head and reports clicks as signals; it switches no page itself. The owner
 * reacts to SeiteGewaehlt and calls MarkiereSeite to bring the check marks in line with the page
 * shown. The object names given in Aktion also serve NurHilfe as the key for what stays visible.
 */
#include "views/main/Kopfleiste.h"

#include "widgets/Knopffarben.h"
#include "widgets/Uebersetzt.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>

namespace kavozr {

TKopfleiste::TKopfleiste(const TKnopffarben& farben, QWidget* parent) : QWidget(parent) {
    setFixedHeight(46);
    AT = new QToolBar(this);
    AT->setObjectName(QStringLiteral("AT"));
    AT->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The mnemonics in these texts are A, E, B and H; "Berechnung" uses its second letter because
    // "Beenden" has the B.
    a_auftragsdaten = Aktion("&Auftragsdaten", "a_auftragsdaten", true);
    a_berechnung = Aktion("B&erechnung", "a_berechnung", true);
    AT->addSeparator();
    QAction* a_beenden = Aktion("&Beenden", "a_beenden", false);
    AT->addSeparator();
    QAction* a_Hilfe = Aktion("&Hilfe", "a_Hilfe", false);
    connect(a_auftragsdaten, &QAction::triggered, this,
            [this] { emit SeiteGewaehlt(ESeite::Auftragsdaten); });
    connect(a_berechnung, &QAction::triggered, this,
            [this] { emit SeiteGewaehlt(ESeite::Berechnung); });
    connect(a_beenden, &QAction::triggered, this, &TKopfleiste::BeendenGewaehlt);
    connect(a_Hilfe, &QAction::triggered, this, &TKopfleiste::HilfeGewaehlt);
    SetzeKnopffarben(AT, farben);

    auto* logo = new QLabel(QStringLiteral("Kavo ZR"), this);
    logo->setObjectName(QStringLiteral("Image1"));
    QFont schrift = logo->font();
    schrift.setPointSize(schrift.pointSize() + 6);
    schrift.setBold(true);
    schrift.setItalic(true);
    logo->setFont(schrift);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 12, 4);
    layout->addWidget(AT);
    layout->addStretch();
    layout->addWidget(logo);
}

// Needs AT to exist. Only the page actions are checkable, as the other two have no lasting state.
QAction* TKopfleiste::Aktion(const char* text, const char* name, bool umschaltbar) {
    QAction* a = AT->addAction(Uebersetzt(text));
    a->setObjectName(QLatin1String(name));
    a->setCheckable(umschaltbar);
    return a;
}

// A click has already flipped the clicked action, even that of the current page, so both are set
// anew. setChecked does not emit triggered, so this causes no further SeiteGewaehlt.
void TKopfleiste::MarkiereSeite(ESeite seite) {
    a_auftragsdaten->setChecked(seite == ESeite::Auftragsdaten);
    a_berechnung->setChecked(seite == ESeite::Berechnung);
}

// Separators carry no object name and therefore fail the comparison.
void TKopfleiste::NurHilfe() {
    // The separators go too, so that no stray line stands before "Hilfe".
    for (QAction* a : AT->actions())
        a->setVisible(a->objectName() == QLatin1String("a_Hilfe"));
}

} // namespace kavozr
