/*
 * Builds the dialog for one machine row. A helper creates each edit, sets it into a grid beside
 * its label and binds it to its field through the base form's Binde; the check box follows by hand
 * in the row below. Maschinendialog runs the form modally over the active window.
 */
#include "views/masterdata/Maschine_DetForm.h"

#include "base/Eingangspruefung.h"
#include "masterdata/Maschinendatensatz.h"
#include "widgets/Uebersetzt.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kavozr {

TMaschine_DetForm::TMaschine_DetForm(TStammtabelle& q_maschinen, int zeile, QWidget* parent)
    : TStammdialog(q_maschinen, zeile, parent) {
    setObjectName(QStringLiteral("Maschine_DetForm"));
    setWindowTitle(Uebersetzt("Maschine - Details"));
    // Comes first because the area of the fields is computed from width() and height().
    setFixedSize(346, 246);

    // The fields above the buttons, which the base form places itself.
    auto* felder = new QWidget(this);
    // With a button 24 pixels high the fields get 246 - 24 - 12 = 210 pixels.
    felder->setGeometry(0, 0, width(), height() - OKBtn->height() - 12);
    auto* layout = new QGridLayout(felder);
    int reihe = 0;
    // A value edit has a fixed width; the name edit (breite 0) takes what the labels leave.
    const auto feld = [&](const char* label, const char* spalte, const char* name,
                          const char* einheit, int breite) {
        auto* edit = new QLineEdit(felder);
        edit->setObjectName(QLatin1String(name));
        if (breite > 0)
            edit->setFixedWidth(breite);
        layout->addWidget(new QLabel(Uebersetzt(label), felder), reihe, 0, Qt::AlignRight);
        // A value edit stays in column 1 and leaves column 2 to its unit; the name edit spans
        // columns 1 to 3.
        layout->addWidget(edit, reihe, 1, 1, breite > 0 ? 1 : 3);
        if (*einheit)
            layout->addWidget(new QLabel(QString::fromUtf8(einheit), felder), reihe, 2);
        ++reihe;
        Binde(edit, spalte);
        return edit;
    };
    E_MBez = feld("Bezeichnung", maschinenspalte::BEZ, "E_MBez", "", 0);
    E_MBez->setMaxLength(MaxNamenZeichen);
    E_RSL = feld("Restspannlänge", maschinenspalte::RESTSPANNL, "E_RSL", "mm", 70);
    E_SKB = feld("Schnittkanalbreite", maschinenspalte::SCHNITTKBREITE, "E_SKB", "mm", 70);
    Edit1 = feld("Gehrungsschnitt von", maschinenspalte::GEHVONWINKEL, "Edit1", "°", 70);
    Edit2 = feld("Gehrungsschnitt bis", maschinenspalte::GEHBISWINKEL, "Edit2", "°", 70);
    DBCheckBox1 = new QCheckBox(Uebersetzt("Manuelle Winkeleinstellung"), felder);
    DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
    Binde(DBCheckBox1, maschinenspalte::FIXWINKEL);
    // The five edits have moved reihe on to 5, the first free row.
    layout->addWidget(DBCheckBox1, reihe, 1, 1, 2);
    // The empty column 3 and the empty row below the check box take the spare room, so units stay
    // beside their edits and the rows stay together at the top.
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(reihe + 1, 1);
}

void TMaschine_DetForm::Maschinendialog(TStammtabelle& q_maschinen, int zeile) {
    TMaschine_DetForm(q_maschinen, zeile, QApplication::activeWindow()).exec();
}

} // namespace kavozr
