/*
 * Builds the fixed-size dialog for one machine row on top of the base dialog. The constructor lays
 * out edits and a check box and binds them to DataSource1, which the base constructor has already
 * created but which has no dataset yet. Maschinendialog passes the dataset to the base template,
 * which creates the dialog, attaches the rows and runs it. Posting, cancelling and the save
 * question are left to the base class.
 */
#include "masterdata/ui/Maschine_DetForm.h"

#include "widgets/Uebersetzt.h"
#include "base/Eingangspruefung.h"
#include "masterdata/DM.h"
#include "masterdata/Maschinendatensatz.h"
#include "masterdata/ui/DBCheckBox.h"
#include "masterdata/ui/DBEdit.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace kavozr {

TMaschine_DetForm::TMaschine_DetForm(QWidget* parent) : TMyCustomStammIBDetForm(parent) {
    setObjectName(QStringLiteral("Maschine_DetForm"));
    setWindowTitle(Uebersetzt("Maschine - Details"));
    setFixedSize(346, 246);

    // The fields above the buttons, which the base dialog places itself.
    auto* felder = new QWidget(this);
    // Height is 246 - 25 - 12 = 209, while ArrangeButtons puts the buttons at 246 - 25 - 7 = 214,
    // so 5 pixels stay free between them.
    felder->setGeometry(0, 0, width(), height() - OKBtn->height() - 12);
    auto* layout = new QGridLayout(felder);
    int zeile = 0;
    // A value edit has a fixed width; the name edit (breite 0) takes what the labels leave.
    const auto feld = [&](const char* label, const char* spalte, const char* name,
                          const char* einheit, int breite) {
        auto* edit = new TDBEdit(*DataSource1, QLatin1String(spalte), felder);
        edit->setObjectName(QLatin1String(name));
        if (breite > 0)
            edit->setFixedWidth(breite);
        layout->addWidget(new QLabel(Uebersetzt(label), felder), zeile, 0, Qt::AlignRight);
        // The name edit spans columns 1 to 3; a value edit keeps to column 1 because its unit
        // label goes into column 2.
        layout->addWidget(edit, zeile, 1, 1, breite > 0 ? 1 : 3);
        if (*einheit)
            layout->addWidget(new QLabel(QString::fromUtf8(einheit), felder), zeile, 2);
        ++zeile;
        return edit;
    };
    E_MBez = feld("Bezeichnung", maschinenspalte::BEZ, "E_MBez", "", 0);
    E_MBez->setMaxLength(MaxNamenZeichen);
    E_RSL = feld("Restspannlänge", maschinenspalte::RESTSPANNL, "E_RSL", "mm", 70);
    E_SKB = feld("Schnittkanalbreite", maschinenspalte::SCHNITTKBREITE, "E_SKB", "mm", 70);
    Edit1 = feld("Gehrungsschnitt von", maschinenspalte::GEHVONWINKEL, "Edit1", "°", 70);
    Edit2 = feld("Gehrungsschnitt bis", maschinenspalte::GEHBISWINKEL, "Edit2", "°", 70);
    DBCheckBox1 = new TDBCheckBox(*DataSource1, QLatin1String(maschinenspalte::FIXWINKEL),
                                  Uebersetzt("Manuelle Winkeleinstellung"), felder);
    DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
    layout->addWidget(DBCheckBox1, zeile, 1, 1, 2);
    layout->setColumnStretch(3, 1);
    // The empty row below the check box takes the spare height, which keeps the fields together at
    // the top.
    layout->setRowStretch(zeile + 1, 1);
}

void TMaschine_DetForm::Maschinendialog(TDatenmenge& q_maschinen, bool anhaengen) {
    ExecuteStammDetForm<TMaschine_DetForm>(q_maschinen, anhaengen, QApplication::activeWindow());
}

} // namespace kavozr
